/*
 * Prices art station steps on the single-precision curve.
 */
#include "model/properties/StationArtCommonPrice.hpp"

#include "model/properties/PriceCurve.hpp"

namespace quarry {

namespace {

// Rounded to single precision first, then widened without regaining digits.
constexpr double kA = static_cast<double>(8.61555f);
constexpr float kB = 0.399026f;

}  // namespace

double StationArtCommonPrice::CalculateValue(std::int32_t level) const {
    return PriceCurve::StepPriceWithSingleExponents(kA, kB, level, 1.0);
}

}  // namespace quarry
