#pragma once

#include <cstdint>

#include "model/properties/Duration.hpp"

namespace quarry {

/// The forge's tick length: its base value in single precision, the same at every level.
class ForgeDuration final : public Duration {
public:
    ForgeDuration(ConstructionKey key, double baseValue, std::int32_t level) : Duration(key, baseValue, level) {}

    [[nodiscard]] float CalculateFloatValue(std::int32_t level) const override;
};

}  // namespace quarry
