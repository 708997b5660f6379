#pragma once

#include <cstdint>

#include "model/properties/Price.hpp"

namespace quarry {

/// The forge's upgrade price; the multiplier scales both terms of the curve.
class ForgePrice final : public Price {
public:
    ForgePrice(ConstructionKey key, double baseValue, std::int32_t level) : Price(key, baseValue, level) {}

    [[nodiscard]] double CalculateValue(std::int32_t level) const override;
};

}  // namespace quarry
