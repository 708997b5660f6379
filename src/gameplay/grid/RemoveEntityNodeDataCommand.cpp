/*
 * Passes a node id to the grid model for removal; the id arrives by injection, not as an argument
 * of Execute.
 */
#include "gameplay/grid/RemoveEntityNodeDataCommand.hpp"

#include "toolkit/Injector.hpp"

namespace quarry {

void RemoveEntityNodeDataCommand::Inject(toolkit::Injector& injector) {
    MVCCommand::Inject(injector);
    injector.Get(_nodeId);
    injector.Get(_gridModel);
}

void RemoveEntityNodeDataCommand::Execute() {
    _gridModel->RemoveEntityNodeData(_nodeId);
}

}  // namespace quarry
