/*
 * Asks the agent list for the merge partners of a view and turns a missing answer into an empty
 * list, so callers can loop without a check.
 */
#include "gameplay/selection/GetMergeableEntityListFunction.hpp"

#include "toolkit/Injector.hpp"

namespace quarry {

void GetMergeableEntityListFunction::Inject(toolkit::Injector& injector) {
    MVCFunction::Inject(injector);
    injector.Get(_agentListModel);
}

std::vector<std::shared_ptr<IMergeable>> GetMergeableEntityListFunction::Execute(
    std::shared_ptr<IMergeable> mergeable) {
    return _agentListModel->GetMergeableEntities(mergeable).value_or(std::vector<std::shared_ptr<IMergeable>>{});
}

}  // namespace quarry
