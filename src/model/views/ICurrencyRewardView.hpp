#pragma once

#include "model/views/IEntityView.hpp"
#include "model/views/ISelectable.hpp"

namespace quarry {

/// The view of a gold or elixir reward lying on a node: selecting it collects the reward.
class ICurrencyRewardView : public virtual IEntityView, public virtual ISelectable {};

}  // namespace quarry
