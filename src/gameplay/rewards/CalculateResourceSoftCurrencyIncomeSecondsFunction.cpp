/*
 * Turns a rock's level into whole seconds, widened to double at the end: level 3 gives 15 x 3 + 15
 * = 60.
 */
#include "gameplay/rewards/CalculateResourceSoftCurrencyIncomeSecondsFunction.hpp"

#include <cstdint>

namespace quarry {

namespace {

constexpr std::int32_t kSecondsPerLevel = 15;
// Added once whatever the level, so even level 0 would give 15 seconds.
constexpr std::int32_t kBaseSeconds = 15;

}  // namespace

double CalculateResourceSoftCurrencyIncomeSecondsFunction::Execute(std::shared_ptr<ResourceRuntimeVO> resource) {
    const std::int32_t seconds = kSecondsPerLevel * resource->EntityLevel() + kBaseSeconds;
    return static_cast<double>(seconds);
}

}  // namespace quarry
