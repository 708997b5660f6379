#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/GameObject.hpp"
#include "model/grid/GridUtils.hpp"
#include "model/grid/Node.hpp"
#include "model/grid/NodeMovementInfoContainer.hpp"
#include "model/support/FakeEntityIdentity.hpp"
#include "model/support/FakeOffSceneNode.hpp"
#include "model/support/ViewMoves.hpp"
#include "model/views/IAgentView.hpp"
#include "model/views/IEntityView.hpp"
#include "model/views/IEnvironmentView.hpp"
#include "model/views/IForgeView.hpp"
#include "model/views/IGateView.hpp"
#include "model/views/IMergeable.hpp"
#include "model/views/IResourceView.hpp"
#include "model/views/IStationView.hpp"

namespace quarry::testing_model {

/// A view of any entity kind: it keeps what it is told (ids, name, level, start node) and reports its moves.
/// It stands in a scene only when given a scene object; its markers are the `LocalNode`s it is given.
class FakeEntityView final : public FakeEntityIdentity,
                             public FakeOffSceneNode,
                             public IEnvironmentView,
                             public IStationView,
                             public IResourceView,
                             public IGateView,
                             public IForgeView,
                             public IAgentView,
                             public IMergeable {
public:
    // --- Node ---
    [[nodiscard]] Vector2Int NodeSize() const override { return {1, 1}; }
    [[nodiscard]] engine::Transform& transform() const override {
        if (!sceneObject) {
            throw std::logic_error("FakeEntityView stands in no scene and has no transform");
        }
        return sceneObject->GetTransform();
    }
    /// The grid's neighbours of the start node when asked for, else none.
    [[nodiscard]] std::optional<Vector2Int> GetNeighbourNodeId(Direction direction) const override {
        return hasNeighbours ? GridUtils::GetNeighbourNodeId(nodeId, direction) : std::nullopt;
    }

    // --- Entity ---
    void Initialize() override {}
    [[nodiscard]] EntityType GetEntityType() const override { return entityType; }
    std::shared_ptr<engine::Tween> SetNodeSmooth(const std::shared_ptr<Node>& node, float duration) override {
        static_cast<void>(node);
        static_cast<void>(duration);
        return nullptr;
    }
    void SetNodeInstant(const std::shared_ptr<Node>& node) override { nodeId = node->id; }
    [[nodiscard]] std::shared_ptr<NodeMovementInfoContainer> GetMovementInfoContainer(
        std::optional<Vector2Int> newNodeId) const override {
        return testing_model::ContainerOf(GetMovementData(newNodeId));
    }
    [[nodiscard]] std::shared_ptr<NodeMovementData> GetMovementData(
        std::optional<Vector2Int> newNodeId) const override {
        return testing_model::MoveOf(*this, newNodeId);
    }

    // --- Agent ---
    void Merge() override {}

    // --- Rock ---
    [[nodiscard]] quarry::ResourceType ResourceType() const override { return quarry::ResourceType::Normal; }

    /// What its moves report.
    EntityType entityType = EntityType::Station;
    bool hasNeighbours = false;
    std::shared_ptr<engine::GameObject> sceneObject;
};

}  // namespace quarry::testing_model
