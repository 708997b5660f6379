/*
 * Prices production station steps on the double-exponent curve.
 */
#include "model/properties/StationProductionCommonPrice.hpp"

#include "model/properties/PriceCurve.hpp"

namespace quarry {

namespace {

constexpr double kA = static_cast<double>(6.62054f);
// A plain double, unlike kA, so the exponents skip float rounding.
constexpr double kB = 0.378679;

}  // namespace

double StationProductionCommonPrice::CalculateValue(std::int32_t level) const {
    return PriceCurve::StepPriceWithDoubleExponents(kA, kB, level);
}

}  // namespace quarry
