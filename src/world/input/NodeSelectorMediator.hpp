#pragma once

#include <memory>

#include "engine/math/Vector3.hpp"
#include "model/grid/ISelectedEntityModel.hpp"
#include "model/signals/GridSignals.hpp"
#include "toolkit/Mediator.hpp"
#include "world/input/NodeSelectorView.hpp"

namespace quarry {

/// Turns the node selector's pointer events into the grid signals of a drag: every press with a hit starts the
/// selection; drags and the release pass on only while an entity is picked up.
class NodeSelectorMediator final : public toolkit::Mediator {
public:
    void Inject(toolkit::Injector& injector) override;
    /// Order: the three listeners, then the view's `Init`.
    void OnRegister() override;

private:
    void OnRaySentListener(const engine::Vector3& point);
    void OnDraggingListener(const engine::Vector3& point);
    void OnReleasedListener();

    std::shared_ptr<NodeSelectorView> _view;
    std::shared_ptr<GridSignals> _gridSignals;
    std::shared_ptr<ISelectedEntityModel> _selectedEntityModel;
};

}  // namespace quarry
