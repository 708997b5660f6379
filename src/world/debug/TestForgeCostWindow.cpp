/*
 * Prices forge levels singly or summed over a range, from a ForgePrice that Initialize creates;
 * before that call each cost is 0.
 */
#include "world/debug/TestForgeCostWindow.hpp"

#include "model/properties/ForgePrice.hpp"

namespace quarry {

void TestForgeCostWindow::Initialize() {
    _forgePrice = EarnablePropertyBase::Create<ForgePrice>(25.0, 1);
}

double TestForgeCostWindow::GetCost(std::int32_t level) const {
    return _forgePrice ? _forgePrice->CalculateValue(level) : 0.0;
}

double TestForgeCostWindow::GetCost(std::int32_t startLevel, std::int32_t endLevel) const {
    double sum = 0.0;
    // The end level is excluded: 1 to 4 adds levels 1, 2 and 3, and an empty or reversed range
    // costs 0.
    for (std::int32_t level = startLevel; level < endLevel; ++level) {
        sum += GetCost(level);
    }
    return sum;
}

}  // namespace quarry
