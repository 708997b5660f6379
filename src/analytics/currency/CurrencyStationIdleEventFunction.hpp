#pragma once

#include "analytics/currency/CurrencyEnumSourceEventFunction.hpp"

namespace quarry {

/// The "currency" event of a station's or the forge's earning tick.
class CurrencyStationIdleEventFunction final
    : public CurrencyEnumSourceEventFunction<CurrencyChangeOperation::StationIdle> {};

}  // namespace quarry
