/*
 * Answers a lookup by kind and id through its own EntityListModels member.
 */
#include "gameplay/queries/GetEntityRuntimeVOByEntityTypeFunction.hpp"

namespace quarry {

void GetEntityRuntimeVOByEntityTypeFunction::Inject(toolkit::Injector& injector) {
    MVCFunction::Inject(injector);
    // The member is a plain object held by value, so its models are bound by passing the injector
    // on.
    entityListModels.Inject(injector);
}

std::shared_ptr<IEntityRuntimeVO> GetEntityRuntimeVOByEntityTypeFunction::Execute(EntityType entityType,
                                                                                  std::string entityRuntimeId) {
    return entityListModels.FindByType(entityType, entityRuntimeId);
}

}  // namespace quarry
