/*
 * Leads from a live runtime object to its saved player record. The entity's kind selects the
 * record type to ask the player model for, and the runtime id is the key shared by both sides.
 */
#include "gameplay/queries/GetPlayerEntityDataByRuntimeVOFunction.hpp"

#include "model/records/PlayerAgentData.hpp"
#include "model/records/PlayerForgeData.hpp"
#include "model/records/PlayerGateData.hpp"
#include "model/records/PlayerResourceData.hpp"
#include "model/records/PlayerStationData.hpp"
#include "model/utils/EntityUtils.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void GetPlayerEntityDataByRuntimeVOFunction::Inject(toolkit::Injector& injector) {
    MVCFunction::Inject(injector);
    injector.Get(_playerModel);
}

std::shared_ptr<PlayerEntityBaseData> GetPlayerEntityDataByRuntimeVOFunction::Execute(
    std::shared_ptr<IEntityRuntimeVO> runtimeVO) {
    // Lets a caller pass on the result of a lookup that found nothing: null in gives null out.
    if (!runtimeVO) {
        return nullptr;
    }
    const std::string& runtimeId = runtimeVO->RuntimeId();
    // The template argument in each case has to match the kind, since the id alone does not tell
    // the player model which record type is wanted.
    switch (EntityUtils::GetEntityType(*runtimeVO)) {
        case EntityType::Station:
            return _playerModel->GetPlayerEntityData<PlayerStationData>(runtimeId);
        case EntityType::Resource:
            return _playerModel->GetPlayerEntityData<PlayerResourceData>(runtimeId);
        case EntityType::Agent:
            return _playerModel->GetPlayerEntityData<PlayerAgentData>(runtimeId);
        case EntityType::Gate:
            return _playerModel->GetPlayerEntityData<PlayerGateData>(runtimeId);
        case EntityType::Forge:
            return _playerModel->GetPlayerEntityData<PlayerForgeData>(runtimeId);
        // There is no record type to ask for here, so these kinds end at the null below.
        case EntityType::None:
        case EntityType::Environment:
            break;
    }
    return nullptr;
}

}  // namespace quarry
