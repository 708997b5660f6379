#pragma once

#include <memory>

#include "model/views/ICurrencyRewardView.hpp"
#include "world/entities/PoolableEntityView.hpp"

namespace quarry {

/// A gold or elixir pickup lying on one node until the player presses it or drops an agent onto it. It never moves
/// with the pointer; its mediator collects it when it is selected.
class CurrencyRewardBaseView : public PoolableEntityView, public virtual ICurrencyRewardView {
public:
    // --- Selection ---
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
    /// Raises `OnSelected` when something listens.
    void Select() override;
    /// Raises `OnReleased` with the node when something listens.
    void Release(const std::shared_ptr<Node>& node) override;
    /// Nothing: a pickup stays on its node.
    void Drag(engine::Vector3 position) override;

private:
    SelectedCallback onSelected;
    ReleasedCallback onReleased;
    PointCallback onDragging;
    PointCallback onPositionChanged;
    bool hasSelected = false;
};

}  // namespace quarry
