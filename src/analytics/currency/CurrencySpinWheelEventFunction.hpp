#pragma once

#include "analytics/currency/CurrencyEnumSourceEventFunction.hpp"

namespace quarry {

/// The "currency" event of a spin wheel gift.
class CurrencySpinWheelEventFunction final
    : public CurrencyEnumSourceEventFunction<CurrencyChangeOperation::SpinReward> {};

}  // namespace quarry
