#pragma once

#include <memory>

#include "model/views/ICurrencyRewardView.hpp"
#include "model/views/SelectableEvents.hpp"
#include "world/entities/PoolableEntityView.hpp"

namespace quarry {

/// A gold or elixir pickup lying on one node until the player presses it or drops an agent onto it. It never moves
/// with the pointer; its mediator collects it when it is selected.
class CurrencyRewardBaseView : public PoolableEntityView, public SelectableEvents, public virtual ICurrencyRewardView {
public:
    // --- Selection ---
    [[nodiscard]] bool CanDrag() const override { return false; }
    /// Nothing: a pickup stays on its node.
    void Drag(engine::Vector3 position) override;
};

}  // namespace quarry
