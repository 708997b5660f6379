/*
 * Builds a search from the grid's neighbours of an agent, keeps those AddMinable accepts, and
 * notes the agent itself.
 */
#include "gameplay/assignment/GetAssigneeNeighboursByAssignorFunction.hpp"

#include "toolkit/Injector.hpp"

namespace quarry {

void GetAssigneeNeighboursByAssignorFunction::Inject(toolkit::Injector& injector) {
    MVCFunction::Inject(injector);
    injector.Get(_gridModel);
}

std::shared_ptr<SearchAssigneeNeighboursDataContainer> GetAssigneeNeighboursByAssignorFunction::Execute(
    std::shared_ptr<IAssignorEntityRuntimeVO> assignorEntityRuntimeVO) {
    auto search = std::make_shared<SearchAssigneeNeighboursDataContainer>();
    search->AddMinable(_gridModel->GetNodeEntityNeighboursList(assignorEntityRuntimeVO));
    // The pointer is moved only after the grid has used it; moved earlier, the grid would get a
    // null agent.
    search->assignorEntityRuntimeVO = std::move(assignorEntityRuntimeVO);
    return search;
}

}  // namespace quarry
