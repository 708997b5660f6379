#pragma once

#include <cstdint>

#include "model/properties/Price.hpp"

namespace quarry {

/// The upgrade price of a science station.
class StationScienceCommonPrice final : public Price {
public:
    StationScienceCommonPrice(ConstructionKey key, double baseValue, std::int32_t level)
        : Price(key, baseValue, level) {}

    [[nodiscard]] double CalculateValue(std::int32_t level) const override;
};

}  // namespace quarry
