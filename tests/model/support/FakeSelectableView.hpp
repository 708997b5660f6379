#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "model/grid/Node.hpp"
#include "model/support/FakeEntityIdentity.hpp"
#include "model/support/FakeOffSceneNode.hpp"
#include "model/support/ViewMoves.hpp"
#include "model/views/IAgentBubbleView.hpp"
#include "model/views/ICurrencyRewardView.hpp"

namespace quarry::testing_model {

/// A picked entity outside any scene, of the kind `TView` (a bubble or a reward; they cannot be dragged): it
/// counts its selections and remembers its last release and drag point.
template <typename TView>
class FakeSelectableView final : public FakeEntityIdentity, public FakeOffSceneNode, public TView {
public:
    // --- Node ---
    [[nodiscard]] Vector2Int NodeSize() const override { return {1, 1}; }
    // A reference cannot express "none", so this throws, and code that reaches for the transform
    // fails right there.
    [[nodiscard]] engine::Transform& transform() const override {
        throw std::logic_error("FakeSelectableView stands in no scene and has no transform");
    }

    // --- Entity ---
    void Initialize() override {}
    [[nodiscard]] EntityType GetEntityType() const override { return EntityType::None; }
    // Moves at once and returns no tween, so there is nothing to wait for.
    std::shared_ptr<engine::Tween> SetNodeSmooth(const std::shared_ptr<Node>& node, float duration) override {
        static_cast<void>(duration);
        SetNodeInstant(node);
        return nullptr;
    }
    // Only the id is kept; the centre position does not follow. The node must not be null.
    void SetNodeInstant(const std::shared_ptr<Node>& node) override { nodeId = node->id; }
    [[nodiscard]] std::shared_ptr<NodeMovementInfoContainer> GetMovementInfoContainer(
        std::optional<Vector2Int> newNodeId) const override {
        return ContainerOf(GetMovementData(newNodeId));
    }
    [[nodiscard]] std::shared_ptr<NodeMovementData> GetMovementData(
        std::optional<Vector2Int> newNodeId) const override {
        // A query moves nothing: for a view on (2, 3) asked about (4, 3), the data runs from (2,
        // 3) to (4, 3) and nodeId stays (2, 3).
        return MoveOf(*this, newNodeId);
    }

    // --- Selection ---
    [[nodiscard]] bool CanDrag() const override { return false; }
    [[nodiscard]] const ISelectable::SelectedCallback& OnSelected() const override { return onSelected; }
    void SetOnSelected(ISelectable::SelectedCallback callback) override { onSelected = std::move(callback); }
    [[nodiscard]] const ISelectable::ReleasedCallback& OnReleased() const override { return onReleased; }
    void SetOnReleased(ISelectable::ReleasedCallback callback) override { onReleased = std::move(callback); }
    [[nodiscard]] const ISelectable::PointCallback& OnDragging() const override { return onDragging; }
    void SetOnDragging(ISelectable::PointCallback callback) override { onDragging = std::move(callback); }
    [[nodiscard]] const ISelectable::PointCallback& OnPositionChanged() const override { return onPositionChanged; }
    void SetOnPositionChanged(ISelectable::PointCallback callback) override { onPositionChanged = std::move(callback); }
    // Reflects SetHasSelected alone; Select raises the counter but leaves this flag as it is.
    [[nodiscard]] bool HasSelected() const override { return hasSelected; }
    void SetHasSelected(bool selected) override { hasSelected = selected; }
    void Select() override { ++selections; }
    void Release(const std::shared_ptr<Node>& node) override { releasedOn = node; }
    void Drag(engine::Vector3 position) override { draggedTo = position; }

    int selections = 0;
    // Null both before the first release and after a release on no node, so the two cannot be told
    // apart here.
    std::shared_ptr<Node> releasedOn;
    // Empty until the first drag, which keeps "never dragged" apart from a drag to the origin.
    std::optional<engine::Vector3> draggedTo;

private:
    ISelectable::SelectedCallback onSelected;
    ISelectable::ReleasedCallback onReleased;
    ISelectable::PointCallback onDragging;
    ISelectable::PointCallback onPositionChanged;
    bool hasSelected = false;
};

using FakeBubbleView = FakeSelectableView<IAgentBubbleView>;
using FakeRewardView = FakeSelectableView<ICurrencyRewardView>;

}  // namespace quarry::testing_model
