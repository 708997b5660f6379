#pragma once

#include "world/rewards/CurrencyRewardMediator.hpp"
#include "world/rewards/ElixirRewardView.hpp"

namespace quarry {

/// Collects an elixir pickup (no collect effect).
class ElixirCurrencyRewardMediator final : public CurrencyRewardMediator<ElixirRewardView, CurrencyType::Elixir> {};

}  // namespace quarry
