#pragma once

#include <cstdint>

#include "model/enums/StationType.hpp"
#include "model/properties/Duration.hpp"

namespace quarry {

/// A station's tick length: base value x multiplier in single precision, the same at every level.
class StationDuration final : public Duration {
public:
    StationDuration(ConstructionKey key, double baseValue, std::int32_t level, quarry::StationType stationType)
        : Duration(key, baseValue, level), _stationType(stationType) {}

    [[nodiscard]] float CalculateFloatValue(std::int32_t level) const override;

    [[nodiscard]] quarry::StationType StationType() const { return _stationType; }

private:
    quarry::StationType _stationType;
};

}  // namespace quarry
