#include "gameplay/queries/EntityListModels.hpp"

#include <array>

#include "toolkit/Injector.hpp"

namespace quarry {

void EntityListModels::Inject(toolkit::Injector& injector) {
    injector.Get(_stationListModel);
    injector.Get(_resourceListModel);
    injector.Get(_agentListModel);
    injector.Get(_gateListModel);
    injector.Get(_forgeListModel);
}

std::shared_ptr<IEntityRuntimeVO> EntityListModels::FindByType(EntityType entityType,
                                                               std::string_view entityRuntimeId) const {
    switch (entityType) {
        case EntityType::Station:
            return _stationListModel->GetRuntimeData(entityRuntimeId);
        case EntityType::Resource:
            return _resourceListModel->GetRuntimeData(entityRuntimeId);
        case EntityType::Agent:
            return _agentListModel->GetRuntimeData(entityRuntimeId);
        case EntityType::Gate:
            return _gateListModel->GetRuntimeData(entityRuntimeId);
        case EntityType::Forge:
            return _forgeListModel->GetRuntimeData(entityRuntimeId);
        case EntityType::None:
        case EntityType::Environment:
            break;
    }
    return nullptr;
}

std::shared_ptr<IEntityRuntimeVO> EntityListModels::FindByRuntimeId(std::string_view entityRuntimeId) const {
    constexpr std::array kSearchOrder{EntityType::Station, EntityType::Resource, EntityType::Agent, EntityType::Gate,
                                      EntityType::Forge};
    for (EntityType entityType : kSearchOrder) {
        if (std::shared_ptr<IEntityRuntimeVO> found = FindByType(entityType, entityRuntimeId)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace quarry
