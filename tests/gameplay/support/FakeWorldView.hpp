/*
 * Stands in for the game's entity views and keeps their grid state in plain members. InitNode
 * collects the markers and derives the node id from the local position; after that SetNodeInstant
 * changes id and position together, and the neighbour query reads the stored id. Movement data
 * comes from the model tests' helpers, and the interfaces of a kind arrive through the template's
 * parameter pack. The final classes at the end fix one kind each, and the resource and agent ones
 * add a settable type and a merge counter.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "framework/mediation/MVCView.hpp"
#include "model/enums/EntityType.hpp"
#include "model/grid/GridUtils.hpp"
#include "model/grid/LocalNode.hpp"
#include "model/grid/Node.hpp"
#include "model/grid/NodeMovementInfoContainer.hpp"
#include "model/support/FakeEntityIdentity.hpp"
#include "model/support/ViewMoves.hpp"
#include "model/views/IAgentView.hpp"
#include "model/views/IEntityView.hpp"
#include "model/views/IEnvironmentView.hpp"
#include "model/views/IForgeView.hpp"
#include "model/views/IGateView.hpp"
#include "model/views/IMergeable.hpp"
#include "model/views/IResourceView.hpp"
#include "model/views/IStationView.hpp"

namespace quarry::testing_gameplay {

/// An entity view in the scene, of one kind, standing directly under the grid object: its start node is the node
/// under its local position, its markers are the `LocalNode`s among its children. It registers only by hand
/// (`Initialize`), once its ids are set, as the level load's views do.
template <EntityType Kind, typename... TMarkers>
class FakeWorldView : public MVCView, public testing_model::FakeEntityIdentity, public TMarkers... {
public:
    static constexpr EntityType kKind = Kind;

    // GameplayFixture::MakeView relies on this: it adds the component, sets the runtime id, runs
    // InitNode and calls Initialize last, so the view registers with its id and markers in place.
    [[nodiscard]] bool autoRegisterWithContext() const override { return false; }
    void Initialize() override { MVCView::Initialize(); }

    // --- Node ---
    [[nodiscard]] Vector2Int NodeSize() const override { return nodeSize; }
    [[nodiscard]] engine::Transform& transform() const override { return GetTransform(); }
    void InitNode() override {
        // A pooled view runs InitNode each time it leaves the pool; without the clearing, its
        // markers would be listed once more on every reuse.
        localNodes.clear();
        for (engine::GameObject* child : GetGameObject().GetChildren()) {
            if (auto marker = child->GetComponent<LocalNode>()) {
                localNodes.push_back(std::move(marker));
            }
        }
        CalculateNodeId();
    }
    [[nodiscard]] Vector2Int GetNodeId() const override { return nodeId; }
    // The id follows the position only when this is called. A view moved through its transform
    // keeps its old id until then.
    void CalculateNodeId() override { nodeId = GridUtils::CalculateNodeId(GetTransform().LocalPosition()); }
    [[nodiscard]] engine::Vector3 GetCenterPosition() const override { return GetTransform().Position(); }
    [[nodiscard]] const std::vector<std::shared_ptr<LocalNode>>& GetLocalNodeList() const override {
        return localNodes;
    }
    // Counted from the start node alone; nodeSize plays no part.
    [[nodiscard]] std::optional<Vector2Int> GetNeighbourNodeId(Direction direction) const override {
        return GridUtils::GetNeighbourNodeId(nodeId, direction);
    }

    // --- Entity ---
    [[nodiscard]] EntityType GetEntityType() const override { return Kind; }
    // The move is complete on return, with no frames to run. The duration is ignored and the tween
    // is null, so a caller must not dereference the result.
    std::shared_ptr<engine::Tween> SetNodeSmooth(const std::shared_ptr<Node>& node, float duration) override {
        static_cast<void>(duration);
        SetNodeInstant(node);
        return nullptr;
    }
    // Takes the id from the node instead of working it out from the position, so the two agree
    // without CalculateNodeId. The node must not be null.
    void SetNodeInstant(const std::shared_ptr<Node>& node) override {
        nodeId = node->id;
        GetTransform().SetLocalPosition(node->center);
    }
    // Built on GetMovementData with the same argument, so the container and the single move
    // describe the same step.
    [[nodiscard]] std::shared_ptr<NodeMovementInfoContainer> GetMovementInfoContainer(
        std::optional<Vector2Int> newNodeId) const override {
        return testing_model::ContainerOf(GetMovementData(newNodeId));
    }
    [[nodiscard]] std::shared_ptr<NodeMovementData> GetMovementData(
        std::optional<Vector2Int> newNodeId) const override {
        return testing_model::MoveOf(*this, newNodeId);
    }

    Vector2Int nodeId;
    // InitNode does not work this out from the markers: a view with four markers still reports 1 x
    // 1 until the test sets the size.
    Vector2Int nodeSize{1, 1};

private:
    std::vector<std::shared_ptr<LocalNode>> localNodes;
};

class FakeStationView final : public FakeWorldView<EntityType::Station, IStationView> {};
class FakeGateView final : public FakeWorldView<EntityType::Gate, IGateView> {};
class FakeForgeView final : public FakeWorldView<EntityType::Forge, IForgeView> {};
class FakeEnvironmentView final : public FakeWorldView<EntityType::Environment, IEnvironmentView> {};

class FakeResourceView final : public FakeWorldView<EntityType::Resource, IResourceView> {
public:
    [[nodiscard]] quarry::ResourceType ResourceType() const override { return resourceType; }

    // Public, so a test can change what ResourceType reports after the view is made.
    quarry::ResourceType resourceType = quarry::ResourceType::Normal;
};

class FakeAgentView final : public FakeWorldView<EntityType::Agent, IAgentView, IMergeable> {
public:
    [[nodiscard]] engine::Transform& transform() const override { return GetTransform(); }
    // Nothing in the scene changes; the count lets a test check how often a merge was asked for.
    void Merge() override { ++merges; }

    int merges = 0;
};

}  // namespace quarry::testing_gameplay
