#pragma once

#include <memory>
#include <utility>

#include "gameplay/support/FakePooledView.hpp"
#include "gameplay/support/FakeWorldView.hpp"
#include "model/views/IAgentBubbleView.hpp"

namespace quarry::testing_gameplay {

/// A bubble's view from the pool: pressing it (`Select`) raises its selection event, which its mediator handles.
class FakeAgentBubbleView final : public FakePooledView<FakeWorldView<EntityType::None, IAgentBubbleView>> {
public:
    [[nodiscard]] bool CanDrag() const override { return false; }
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
        if (onSelected) {
            onSelected();
        }
    }
    void Release(const std::shared_ptr<Node>& node) override { static_cast<void>(node); }
    void Drag(engine::Vector3 position) override { static_cast<void>(position); }

private:
    SelectedCallback onSelected;
    ReleasedCallback onReleased;
    PointCallback onDragging;
    PointCallback onPositionChanged;
    bool hasSelected = false;
};

}  // namespace quarry::testing_gameplay
