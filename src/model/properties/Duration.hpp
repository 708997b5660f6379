#pragma once

#include <cstdint>

#include "model/properties/EarnablePropertyBase.hpp"

namespace quarry {

/// The length of one tick in seconds, and how far the running tick has come. The tick length is read in single
/// precision through `GetFloat()`; the double forms are the base's.
class Duration : public EarnablePropertyBase {
public:
    Duration(ConstructionKey key, double baseValue, std::int32_t level) : EarnablePropertyBase(key, baseValue, level) {}

    /// Seconds into the running tick.
    [[nodiscard]] float Progress() const { return progress; }
    void SetProgress(float seconds) { progress = seconds; }

    // --- Single precision ---
    /// The tick length at the current level.
    [[nodiscard]] virtual float GetFloat() const { return CalculateFloatValue(_level); }
    [[nodiscard]] virtual float GetFloat(std::int32_t level) const { return CalculateFloatValue(level); }
    /// The tick length at a level: the cached double value narrowed.
    [[nodiscard]] virtual float CalculateFloatValue(std::int32_t level) const;

protected:
    /// A new tick length starts as the base value itself.
    void CompleteConstruction() override;

private:
    float progress = 0.0f;
};

}  // namespace quarry
