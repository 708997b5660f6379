/*
 * Builds a search from a bare node id, keeping the neighbours AddMinable accepts.
 */
#include "gameplay/assignment/GetAssigneeNeighboursByNodeIdFunction.hpp"

#include "toolkit/Injector.hpp"

namespace quarry {

void GetAssigneeNeighboursByNodeIdFunction::Inject(toolkit::Injector& injector) {
    MVCFunction::Inject(injector);
    injector.Get(_gridModel);
}

std::shared_ptr<SearchAssigneeNeighboursDataContainer> GetAssigneeNeighboursByNodeIdFunction::Execute(
    Vector2Int nodeId) {
    auto search = std::make_shared<SearchAssigneeNeighboursDataContainer>();
    // No agent is set on this search, so its assignor pointer stays null for whoever reads it.
    search->AddMinable(_gridModel->GetNodeEntityNeighboursList(nodeId));
    return search;
}

}  // namespace quarry
