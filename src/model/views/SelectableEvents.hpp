#pragma once

#include <memory>
#include <utility>

#include "model/views/ISelectable.hpp"

namespace quarry {

/// The event slots and the picked state every selectable view keeps alike; a view adds what it does when dragged.
class SelectableEvents : public virtual ISelectable {
public:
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
    /// Raises `OnSelected` when something listens.
    void Select() override {
        if (onSelected) {
            onSelected();
        }
    }
    /// Raises `OnReleased` with the node when something listens.
    void Release(const std::shared_ptr<Node>& node) override {
        if (onReleased) {
            onReleased(node);
        }
    }

protected:
    SelectedCallback onSelected;
    ReleasedCallback onReleased;
    PointCallback onDragging;
    PointCallback onPositionChanged;
    bool hasSelected = false;
};

}  // namespace quarry
