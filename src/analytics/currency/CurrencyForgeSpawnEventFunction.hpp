#pragma once

#include "analytics/currency/CurrencyEnumSourceEventFunction.hpp"

namespace quarry {

/// The "currency" event of the forge's spawn (no cause routes here).
class CurrencyForgeSpawnEventFunction final
    : public CurrencyEnumSourceEventFunction<CurrencyChangeOperation::ForgeSpawn> {};

}  // namespace quarry
