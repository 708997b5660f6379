#include "model/properties/PriceCurve.hpp"

#include <cmath>

namespace quarry {

namespace {

// Powers of this value rather than std::exp: the balance was made with them, and exp may differ in the last bit.
constexpr double kE = 2.718281828459045;

}  // namespace

double PriceCurve::StepPriceWithDoubleExponents(double a, double b, std::int32_t level) {
    return Difference(a, b * level, b * (level + 1), 1.0);
}

double PriceCurve::StepPriceWithSingleExponents(double a, float b, std::int32_t level, double factor) {
    return Difference(a, b * static_cast<float>(level), b * static_cast<float>(level + 1), factor);
}

double PriceCurve::Difference(double a, double exponentAtLevel, double exponentAtNextLevel, double factor) {
    const double next = std::pow(kE, a) * std::pow(kE, exponentAtNextLevel) * factor;
    const double current = std::pow(kE, a) * std::pow(kE, exponentAtLevel) * factor;
    return next - current;
}

}  // namespace quarry
