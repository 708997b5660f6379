#pragma once

#include <cstdint>

#include "model/properties/EarnablePropertyBase.hpp"

namespace quarry {

/// The gold of one tick, before the multipliers of the earning rules.
class Earning : public EarnablePropertyBase {
public:
    Earning(ConstructionKey key, double baseValue, std::int32_t level) : EarnablePropertyBase(key, baseValue, level) {}
};

}  // namespace quarry
