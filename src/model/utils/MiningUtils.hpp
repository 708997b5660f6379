#pragma once

namespace quarry {

/// The mining numbers that a mined entity's saved record and its value object share.
class MiningUtils {
public:
    MiningUtils() = delete;

    /// Seconds left: health over the agents' total power, both narrowed to single precision and divided there.
    /// No power gives +infinity, and 0 / 0 gives NaN; neither is an error.
    [[nodiscard]] static float RemainingTime(double currentHealth, double assignorTotalPower);
    /// Current over maximum health, in single precision as `RemainingTime`.
    [[nodiscard]] static float MiningProgress(double currentHealth, double maxHealth);
    /// Whether mining has completed once health is set to `newHealth`: a health of exactly 0 completes it, and
    /// nothing clears the mark again.
    [[nodiscard]] static bool HasMiningCompletedAfter(bool hasMiningCompleted, double newHealth);
};

}  // namespace quarry
