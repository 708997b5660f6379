#pragma once

#include <cstdint>

#include "model/properties/Price.hpp"

namespace quarry {

/// The upgrade price of an art station.
class StationArtCommonPrice final : public Price {
public:
    StationArtCommonPrice(ConstructionKey key, double baseValue, std::int32_t level) : Price(key, baseValue, level) {}

    [[nodiscard]] double CalculateValue(std::int32_t level) const override;
};

}  // namespace quarry
