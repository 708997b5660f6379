/*
 * Looks up the target node's occupancy record and passes the check when an agent is recorded
 * there.
 */
#include "gameplay/tutorial/ReleaseAgentsToMergeCommand.hpp"

#include "model/grid/NodeEntityData.hpp"
#include "model/runtime/AgentRuntimeVO.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void ReleaseAgentsToMergeCommand::Inject(toolkit::Injector& injector) {
    ReleaseNodeCheckCommand::Inject(injector);
    injector.Get(_gridModel);
}

bool ReleaseAgentsToMergeCommand::PassesTargetCheck(const std::shared_ptr<Node>& target) const {
    const std::shared_ptr<NodeEntityData> record = _gridModel->GetNodeEntityData(target);
    // A missing record is refused first; a record without an entity casts to null and is refused
    // too.
    return record && std::dynamic_pointer_cast<AgentRuntimeVO>(record->GetRuntimeVO()) != nullptr;
}

}  // namespace quarry
