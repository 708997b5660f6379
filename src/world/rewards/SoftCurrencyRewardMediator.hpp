#pragma once

#include "world/rewards/CurrencyRewardMediator.hpp"
#include "world/rewards/SoftCurrencyRewardView.hpp"

namespace quarry {

/// Collects a gold pickup; the rewards model plays the collect effect on its node.
class SoftCurrencyRewardMediator final
    : public CurrencyRewardMediator<SoftCurrencyRewardView, CurrencyType::SoftCurrency> {};

}  // namespace quarry
