/*
 * Injects the state shared by the occupancy commands and resolves a move to its value object. The
 * lookup goes by the entity type and runtime id stored in the move, and a derived command must be
 * ready for a null result.
 */
#include "gameplay/grid/NodeMovementCommandBase.hpp"

#include "gameplay/queries/GetEntityRuntimeVOByEntityTypeFunction.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void NodeMovementCommandBase::Inject(toolkit::Injector& injector) {
    MVCCommand::Inject(injector);
    injector.Get(_nodeMovementInfoContainer);
    injector.Get(_gridModel);
    injector.Get(_gridSignals);
    injector.Get(_functionBinder);
}

std::shared_ptr<IEntityRuntimeVO> NodeMovementCommandBase::FindMovedEntity(const NodeMovementData& movement) const {
    return _functionBinder->Run<std::shared_ptr<IEntityRuntimeVO>, GetEntityRuntimeVOByEntityTypeFunction>(
        movement.entityType, movement.entityRuntimeId);
}

}  // namespace quarry
