#pragma once

#include <memory>

#include "model/grid/IGridModel.hpp"
#include "model/signals/GridSignals.hpp"
#include "model/views/INodeView.hpp"
#include "toolkit/Mediator.hpp"

namespace quarry {

/// The mediator of anything placed on grid nodes: when it registers it takes its object's node view and has it
/// collect its markers and work out its start node.
class NodeMediator : public toolkit::Mediator {
public:
    void Inject(toolkit::Injector& injector) override;
    /// Order: the base registration, then the node view's `InitNode`. An object without a node view logs one line.
    void OnRegister() override;

protected:
    std::shared_ptr<INodeView> _view;
    std::shared_ptr<GridSignals> _gridSignals;
    std::shared_ptr<IGridModel> _gridModel;
};

}  // namespace quarry
