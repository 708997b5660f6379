#pragma once

#include "world/rewards/CurrencyRewardBaseView.hpp"

namespace quarry {

/// The gold pickup a mined rock leaves on its node.
class SoftCurrencyRewardView final : public CurrencyRewardBaseView {};

}  // namespace quarry
