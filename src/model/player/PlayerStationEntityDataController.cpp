/*
 * Computes station health: 30 at level 1, 105 at level 2, 367.5 at level 3.
 */
#include "model/player/PlayerStationEntityDataController.hpp"

#include <cmath>

namespace quarry {

double PlayerStationEntityDataController::CalculateMaxHealth(std::int32_t level) const {
    return 30.0 * std::pow(3.5, level - 1);
}

}  // namespace quarry
