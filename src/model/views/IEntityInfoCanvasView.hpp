#pragma once

#include <vector>

#include "engine/scene/Object.hpp"
#include "model/Vector2Int.hpp"

namespace engine {
class GameObject;
}  // namespace engine

namespace quarry {

/// Marks the info canvas of one entity kind: the screen-space panels drawn over the entities of the kind.
class IEntityInfoCanvasView : public virtual engine::Object {
public:
    /// One panel of the canvas: the node of the entity it shows, and the panel's object.
    struct NodePanel {
        Vector2Int nodeId;
        engine::GameObject* panel = nullptr;
    };

    /// The panels attached now, for scripted runs (the UI dump and presses by an entity's node); none unless the
    /// canvas lists them.
    [[nodiscard]] virtual std::vector<NodePanel> GetPanelsByNode() const { return {}; }
};

}  // namespace quarry
