/*
 * Health grows fourfold with each level: level 1 gives 30, level 3 gives 480.
 */
#include "model/player/PlayerGateEntityDataController.hpp"

#include <cmath>

namespace quarry {

double PlayerGateEntityDataController::CalculateMaxHealth(std::int32_t level) const {
    return 30.0 * std::pow(4.0, level - 1);
}

}  // namespace quarry
