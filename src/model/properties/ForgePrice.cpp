/*
 * Prices an upgrade by passing two fixed constants, the level and the current multiplier to
 * PriceCurve; the base value takes no part.
 */
#include "model/properties/ForgePrice.hpp"

#include "model/properties/PriceCurve.hpp"

namespace quarry {

namespace {

// Rounded to float first and then widened, so it is not exactly the double 4.74987.
constexpr double kA = static_cast<double>(4.74987f);
constexpr float kB = 0.357812f;

}  // namespace

double ForgePrice::CalculateValue(std::int32_t level) const {
    return PriceCurve::StepPriceWithSingleExponents(kA, kB, level, _multiplier);
}

}  // namespace quarry
