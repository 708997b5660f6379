/*
 * Declares an upgrade price that also carries a station type, fixed at construction.
 */
#pragma once

#include <cstdint>

#include "model/enums/StationType.hpp"
#include "model/properties/Price.hpp"

namespace quarry {

/// The upgrade price of a Common or Rare production station.
class StationProductionCommonPrice final : public Price {
public:
    StationProductionCommonPrice(ConstructionKey key, double baseValue, std::int32_t level,
                                 quarry::StationType stationType)
        : Price(key, baseValue, level), _stationType(stationType) {}

    // Reads neither the base value nor the station type, so two stations at the same level get the
    // same price.
    [[nodiscard]] double CalculateValue(std::int32_t level) const override;

    [[nodiscard]] quarry::StationType StationType() const { return _stationType; }

private:
    quarry::StationType _stationType;
};

}  // namespace quarry
