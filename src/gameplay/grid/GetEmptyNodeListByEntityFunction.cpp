/*
 * Leaves the search for free nodes around an entity to the grid model; a null entity is answered
 * here with an empty list and does not reach the model.
 */
#include "gameplay/grid/GetEmptyNodeListByEntityFunction.hpp"

#include "toolkit/Injector.hpp"

namespace quarry {

void GetEmptyNodeListByEntityFunction::Inject(toolkit::Injector& injector) {
    MVCFunction::Inject(injector);
    injector.Get(_gridModel);
}

std::vector<std::shared_ptr<Node>> GetEmptyNodeListByEntityFunction::Execute(
    std::shared_ptr<IEntityRuntimeVO> runtimeVO) {
    if (!runtimeVO) {
        return {};
    }
    return _gridModel->GetEmptyNodeNeighboursList(runtimeVO);
}

}  // namespace quarry
