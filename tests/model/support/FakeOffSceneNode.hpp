#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "model/grid/LocalNode.hpp"
#include "model/views/INodeView.hpp"

namespace quarry::testing_model {

/// The node part of a fake view outside a scene: it stands where it is told, covers the markers it is given and
/// has no neighbours.
class FakeOffSceneNode : public virtual INodeView {
public:
    void InitNode() override {}
    [[nodiscard]] Vector2Int GetNodeId() const override { return nodeId; }
    void CalculateNodeId() override {}
    [[nodiscard]] engine::Vector3 GetCenterPosition() const override { return {}; }
    [[nodiscard]] const std::vector<std::shared_ptr<LocalNode>>& GetLocalNodeList() const override {
        return localNodes;
    }
    [[nodiscard]] std::optional<Vector2Int> GetNeighbourNodeId(Direction direction) const override {
        static_cast<void>(direction);
        return std::nullopt;
    }

    Vector2Int nodeId;
    std::vector<std::shared_ptr<LocalNode>> localNodes;
};

}  // namespace quarry::testing_model
