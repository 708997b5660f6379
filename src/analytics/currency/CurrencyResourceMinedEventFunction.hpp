#pragma once

#include "analytics/currency/CurrencyEnumSourceEventFunction.hpp"

namespace quarry {

/// The "currency" event of a mined rock's reward.
class CurrencyResourceMinedEventFunction final
    : public CurrencyEnumSourceEventFunction<CurrencyChangeOperation::ResourceMined> {};

}  // namespace quarry
