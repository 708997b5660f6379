#pragma once

#include <cstdint>

#include "model/properties/EarnablePropertyBase.hpp"

namespace quarry {

/// What the next upgrade step costs. `CalculateValue(L)` is the price of the step from level L to L + 1; the
/// cached value (base x level / multiplier) is kept for the record only.
class Price : public EarnablePropertyBase {
public:
    Price(ConstructionKey key, double baseValue, std::int32_t level) : EarnablePropertyBase(key, baseValue, level) {}

    void OnValueChange() override;
};

}  // namespace quarry
