#pragma once

#include <cstdint>

namespace quarry {

/// The upgrade price curves: the price of the step from level L to L + 1 is
/// e^A x e^(B x (L + 1)) - e^A x e^(B x L), so each step costs e^B times the one before.
/// Both forms evaluate four powers of e in double precision (e^A twice), the two products, then their difference.
/// Warning: keep this order of operations; the balance relies on the exact values.
class PriceCurve {
public:
    PriceCurve() = delete;

    /// B x L and B x (L + 1) in double precision.
    [[nodiscard]] static double StepPriceWithDoubleExponents(double a, double b, std::int32_t level);
    /// B x L and B x (L + 1) in single precision (the level narrowed), then widened; each of the two products is
    /// multiplied by `factor` before the difference.
    [[nodiscard]] static double StepPriceWithSingleExponents(double a, float b, std::int32_t level, double factor);

private:
    [[nodiscard]] static double Difference(double a, double exponentAtLevel, double exponentAtNextLevel, double factor);
};

}  // namespace quarry
