/*
 * Filters grid neighbours down to the entities that can still be mined.
 */
#include "gameplay/assignment/SearchAssigneeNeighboursDataContainer.hpp"

#include "model/runtime/IEntityRuntimeVO.hpp"

namespace quarry {

void SearchAssigneeNeighboursDataContainer::AddMinable(const std::vector<std::shared_ptr<NodeEntityData>>& neighbours) {
    for (const std::shared_ptr<NodeEntityData>& neighbour : neighbours) {
        auto assignee = std::dynamic_pointer_cast<IAssigneeData>(neighbour->GetRuntimeVO());
        // The cast gives null for a neighbour without a value object or with one that is no
        // assignee, so this test must come before the mining check.
        if (assignee && !assignee->HasMiningCompleted()) {
            assignableDataList.push_back(std::move(assignee));
        }
    }
}

}  // namespace quarry
