#pragma once

#include "world/rewards/CurrencyRewardBaseView.hpp"

namespace quarry {

/// The elixir pickup a mined rock leaves on its node.
class ElixirRewardView final : public CurrencyRewardBaseView {};

}  // namespace quarry
