/*
 * Searches by id alone, for callers that don't know the kind; with a known kind, the by-type
 * lookup asks one model instead of up to five.
 */
#include "gameplay/queries/GetEntityRuntimeVOByRuntimeIdFunction.hpp"

namespace quarry {

void GetEntityRuntimeVOByRuntimeIdFunction::Inject(toolkit::Injector& injector) {
    MVCFunction::Inject(injector);
    entityListModels.Inject(injector);
}

std::shared_ptr<IEntityRuntimeVO> GetEntityRuntimeVOByRuntimeIdFunction::Execute(std::string entityRuntimeId) {
    return entityListModels.FindByRuntimeId(entityRuntimeId);
}

}  // namespace quarry
