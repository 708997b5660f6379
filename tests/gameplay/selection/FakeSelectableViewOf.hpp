/*
 * Stands in for the views of agents, bubbles and coins, so that selection rules can run without
 * real ones. One template carries the shared behaviour, and the kinds passed to it decide which
 * interfaces the view also offers. Selecting, releasing and sliding each add a line to a journal
 * shared with the test, which makes the order of actions across several views visible. Plain state
 * such as the level or the drag permission sits in public fields that a test can set directly.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/GameObject.hpp"
#include "model/grid/GridUtils.hpp"
#include "model/grid/Node.hpp"
#include "model/grid/NodeMovementInfoContainer.hpp"
#include "model/support/ViewMoves.hpp"
#include "model/views/IAgentBubbleView.hpp"
#include "model/views/IAgentView.hpp"
#include "model/views/ICurrencyRewardView.hpp"
#include "model/views/IEntityView.hpp"
#include "model/views/IMergeable.hpp"
#include "model/views/ISelectable.hpp"

namespace quarry::testing_gameplay {

/// A view the player can pick, standing in the scene on one node marker, of the kinds given (an agent, a bubble, a
/// reward). What the selection does to it is written to the shared journal as "<runtime id> select",
/// "<runtime id> release x,y", "<runtime id> slide x,y 0.2".
template <typename... TKinds>
class FakeSelectableViewOf final : public virtual IEntityView, public virtual ISelectable, public TKinds... {
public:
    // Both pointers are used later without a check, so neither may be null. The journal is shared,
    // and lines from several views can end up in one list.
    FakeSelectableViewOf(std::shared_ptr<engine::GameObject> sceneObject,
                         std::shared_ptr<std::vector<std::string>> journal)
        : sceneObject(std::move(sceneObject)), journal(std::move(journal)) {}

    // --- Node ---
    [[nodiscard]] Vector2Int NodeSize() const override { return {1, 1}; }
    [[nodiscard]] engine::Transform& transform() const override { return sceneObject->GetTransform(); }
    void InitNode() override {}
    [[nodiscard]] Vector2Int GetNodeId() const override { return nodeId; }
    // Left empty because the node id is not worked out from the position. It changes through
    // StandOn or by writing the field.
    void CalculateNodeId() override {}
    [[nodiscard]] engine::Vector3 GetCenterPosition() const override { return transform().Position(); }
    [[nodiscard]] const std::vector<std::shared_ptr<LocalNode>>& GetLocalNodeList() const override {
        return localNodes;
    }
    [[nodiscard]] std::optional<Vector2Int> GetNeighbourNodeId(Direction direction) const override {
        return GridUtils::GetNeighbourNodeId(nodeId, direction);
    }

    // --- Entity ---
    void Initialize() override {}
    [[nodiscard]] const std::string& GetConfigId() const override { return configId; }
    void SetConfigId(std::string value) override { configId = std::move(value); }
    [[nodiscard]] const std::string& GetRuntimeId() const override { return runtimeId; }
    void SetRuntimeId(std::string value) override { runtimeId = std::move(value); }
    void SetName(std::string /*value*/) override {}
    [[nodiscard]] std::int32_t GetLevel() const override { return level; }
    void SetLevel(std::int32_t value) override { level = value; }
    [[nodiscard]] EntityType GetEntityType() const override { return entityType; }
    void UpgradeLevel(std::int32_t value) override { level = value; }
    // Moves at once and returns no tween, so the caller has to cope with null. The duration is cut
    // to three characters: 0.2 becomes "0.200000" and then "0.2", while 0.25 would also read
    // "0.2".
    std::shared_ptr<engine::Tween> SetNodeSmooth(const std::shared_ptr<Node>& node, float duration) override {
        StandOn(*node);
        Write("slide " + Text(node->id) + " " + std::to_string(duration).substr(0, 3));
        return nullptr;
    }
    // Moves the view without writing to the journal, so placing an entity this way adds no line
    // for a test to account for.
    void SetNodeInstant(const std::shared_ptr<Node>& node) override { StandOn(*node); }
    [[nodiscard]] std::shared_ptr<NodeMovementInfoContainer> GetMovementInfoContainer(
        std::optional<Vector2Int> newNodeId) const override {
        // Wraps the result of GetMovementData, so both calls describe the same move.
        return testing_model::ContainerOf(GetMovementData(newNodeId));
    }
    [[nodiscard]] std::shared_ptr<NodeMovementData> GetMovementData(
        std::optional<Vector2Int> newNodeId) const override {
        return testing_model::MoveOf(*this, newNodeId);
    }

    // --- Selection ---
    [[nodiscard]] bool CanDrag() const override { return canDrag; }
    [[nodiscard]] const SelectedCallback& OnSelected() const override { return onSelected; }
    void SetOnSelected(SelectedCallback callback) override { onSelected = std::move(callback); }
    [[nodiscard]] const ReleasedCallback& OnReleased() const override { return onReleased; }
    void SetOnReleased(ReleasedCallback callback) override { onReleased = std::move(callback); }
    [[nodiscard]] const PointCallback& OnDragging() const override { return onDragging; }
    void SetOnDragging(PointCallback callback) override { onDragging = std::move(callback); }
    [[nodiscard]] const PointCallback& OnPositionChanged() const override { return onPositionChanged; }
    void SetOnPositionChanged(PointCallback callback) override { onPositionChanged = std::move(callback); }
    [[nodiscard]] bool HasSelected() const override { return hasSelected; }
    void SetHasSelected(bool selected) override { hasSelected = selected; }
    void Select() override {
        hasSelected = true;
        // Written before the callback runs, so this line comes ahead of anything the callback adds
        // to the journal.
        Write("select");
        if (onSelected) {
            onSelected();
        }
    }
    void Release(const std::shared_ptr<Node>& node) override {
        hasSelected = false;
        // Without a node the view keeps its place and node id, and the journal gets "release
        // none".
        if (node) {
            StandOn(*node);
        }
        Write("release " + (node ? Text(node->id) : std::string("none")));
    }
    // Moves only the scene object. The node id stays that of the node last stood on, so a drag
    // alone does not change where the view belongs.
    void Drag(engine::Vector3 position) override { transform().SetLocalPosition(position); }

    static std::string Text(Vector2Int id) { return std::to_string(id.x) + "," + std::to_string(id.y); }

    std::string configId;
    std::string runtimeId;
    std::int32_t level = 0;
    EntityType entityType = EntityType::Agent;
    bool canDrag = true;
    Vector2Int nodeId;
    std::vector<std::shared_ptr<LocalNode>> localNodes;

private:
    // Sets the node id and the scene position together, so that they agree again after a drag has
    // moved the object alone.
    void StandOn(const Node& node) {
        nodeId = node.id;
        transform().SetLocalPosition(node.center);
    }
    // The runtime id is read at the moment of writing, so it must be set before the first action
    // whose line a test compares.
    void Write(const std::string& line) const { journal->push_back(runtimeId + " " + line); }

    std::shared_ptr<engine::GameObject> sceneObject;
    std::shared_ptr<std::vector<std::string>> journal;
    SelectedCallback onSelected;
    // This callback and the two below are only stored and handed back; unlike onSelected, the fake
    // does not call them itself.
    ReleasedCallback onReleased;
    PointCallback onDragging;
    PointCallback onPositionChanged;
    bool hasSelected = false;
};

/// What makes the fake an agent's view: it can merge.
class FakeAgentKind : public IAgentView, public IMergeable {
public:
    // Empty, and it writes no journal line, so a test has to follow a merge through other signs.
    void Merge() override {}
};

/// The views of agents (which merge and can be dragged), bubbles and gold rewards (which cannot).
using FakeSelectableView = FakeSelectableViewOf<FakeAgentKind>;
using FakeBubbleView = FakeSelectableViewOf<IAgentBubbleView>;
using FakeCoinView = FakeSelectableViewOf<ICurrencyRewardView>;

}  // namespace quarry::testing_gameplay
