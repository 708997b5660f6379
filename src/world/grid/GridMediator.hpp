#pragma once

#include <memory>
#include <vector>

#include "model/grid/IGridModel.hpp"
#include "model/signals/GridSignals.hpp"
#include "toolkit/Mediator.hpp"
#include "world/grid/GridView.hpp"

namespace quarry {

/// Hands the grid view to the grid model and passes the node-state lists of the rules on to it.
class GridMediator final : public toolkit::Mediator {
public:
    void Inject(toolkit::Injector& injector) override;
    /// Order: the grid model's view, then listening to `SetAvailableNodeList` and `SetOccupiedNodeList`.
    void OnRegister() override;

private:
    void OnSetAvailableNodeList(const std::vector<std::shared_ptr<Node>>& nodes);
    void OnSetOccupiedNodeList(const std::vector<std::shared_ptr<Node>>& nodes);

    std::shared_ptr<GridView> _view;
    std::shared_ptr<GridSignals> _gridSignals;
    std::shared_ptr<IGridModel> _gridModel;
};

}  // namespace quarry
