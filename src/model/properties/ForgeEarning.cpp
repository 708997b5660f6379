/*
 * Replaces the inherited formula with 3 per level times the multiplier: level 5 at multiplier 2
 * gives 30.
 */
#include "model/properties/ForgeEarning.hpp"

namespace quarry {

namespace {

constexpr double kEarningPerLevel = 3.0;

}  // namespace

double ForgeEarning::CalculateValue(std::int32_t level) const {
    return kEarningPerLevel * level * _multiplier;
}

void ForgeEarning::SetGameLevel(std::int32_t level) {
    gameLevel = level;
    OnValueChange();
}

}  // namespace quarry
