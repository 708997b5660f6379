#pragma once

#include <string>

#include "engine/scene/Object.hpp"
#include "model/Vector2Int.hpp"
#include "model/enums/EntityType.hpp"

namespace quarry {

/// One entity move on the grid, from the start node it stood on to the node it goes to.
class NodeMovementData : public engine::Object {
public:
    EntityType entityType = EntityType::None;
    Vector2Int oldNodeId;
    Vector2Int newNodeId;
    std::string entityRuntimeId;
};

}  // namespace quarry
