#pragma once

#include <cstdint>
#include <memory>

#include "engine/scene/Component.hpp"
#include "model/Vector2Int.hpp"

namespace engine {
class TemplateFields;
class Transform;
}  // namespace engine

namespace quarry {

/// Marks one node an entity view covers: a child "local_node" of the view at its offset (i, 0, j).
class LocalNode final : public engine::Component {
public:
    /// A marker child of `parent` at local (i, 0, j), unrotated, with the offset (i, j).
    static std::shared_ptr<LocalNode> Instantiate(engine::GameObject& parent, std::int32_t i, std::int32_t j);

    /// The node under the marker now: its world position in the grid's space, then the node id rule.
    [[nodiscard]] Vector2Int GetLocalNodeId(const engine::Transform& gridTransform) const;

    /// Reads "localNodeId" as {"x", "y"}.
    void ReadFields(const engine::TemplateFields& fields);

    /// The node's offset inside the view.
    Vector2Int localNodeId;
};

}  // namespace quarry
