#pragma once

#include "model/views/IEntityView.hpp"
#include "model/views/ISelectable.hpp"

namespace quarry {

/// The view of an unopened agent bubble: pressing it creates the agent in its place.
class IAgentBubbleView : public virtual IEntityView, public virtual ISelectable {};

}  // namespace quarry
