/*
 * Prices science station steps on the single-precision curve.
 */
#include "model/properties/StationScienceCommonPrice.hpp"

#include "model/properties/PriceCurve.hpp"

namespace quarry {

namespace {

constexpr double kA = static_cast<double>(10.6175f);
// Stays a float so that B x L is rounded in single precision.
constexpr float kB = 0.418983f;

}  // namespace

double StationScienceCommonPrice::CalculateValue(std::int32_t level) const {
    return PriceCurve::StepPriceWithSingleExponents(kA, kB, level, 1.0);
}

}  // namespace quarry
