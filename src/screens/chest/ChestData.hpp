#pragma once

#include <string>

#include "model/enums/ChestType.hpp"

namespace engine {
class GameObject;
}  // namespace engine

namespace quarry {

/// One look of the chest screen's chest: the chest type it shows and its scene object (which holds the chest's
/// animation state machine).
struct ChestData {
    ChestType chestType = ChestType::wooden;
    /// Observed: the chest lives under the screen's own object.
    engine::GameObject* gameObject = nullptr;
};

}  // namespace quarry
