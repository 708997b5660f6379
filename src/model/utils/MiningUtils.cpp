/*
 * Computes mining time and progress through one shared float division, and decides when mining
 * counts as completed.
 */
#include "model/utils/MiningUtils.hpp"

namespace quarry {

namespace {

// Each operand is narrowed before dividing, not the quotient after: 50 health at power 20 gives
// 2.5f.
[[nodiscard]] float SinglePrecisionQuotient(double numerator, double denominator) {
    return static_cast<float>(numerator) / static_cast<float>(denominator);
}

}  // namespace

float MiningUtils::RemainingTime(double currentHealth, double assignorTotalPower) {
    return SinglePrecisionQuotient(currentHealth, assignorTotalPower);
}

float MiningUtils::MiningProgress(double currentHealth, double maxHealth) {
    return SinglePrecisionQuotient(currentHealth, maxHealth);
}

bool MiningUtils::HasMiningCompletedAfter(bool hasMiningCompleted, double newHealth) {
    // Only exact zero completes, so a negative health does not.
    return hasMiningCompleted || newHealth == 0.0;
}

}  // namespace quarry
