/*
 * Routes work by entity kind: Initialize gathers the typed controllers into one list, and the
 * other methods reach a controller by searching that list.
 */
#include "model/player/PlayerEntityDataManager.hpp"

#include "model/runtime/IUpgradeableRuntimeVO.hpp"

namespace quarry {

void PlayerEntityDataManager::Initialize() {
    // The list copies the shared pointers as they are now. A controller assigned to a member
    // afterwards would not be found by kind, so loading has to come first.
    _entityDataControllerList = {stationEntityDataController, agentEntityDataController, resourceEntityDataController,
                                 gateEntityDataController, forgeEntityDataController};
    for (const auto& controller : _entityDataControllerList) {
        controller->Initialize();
    }
}

IPlayerEntityDataControllerBody* PlayerEntityDataManager::GetDataController(EntityType entityType) const {
    for (const auto& controller : _entityDataControllerList) {
        if (controller->EntityType() == entityType) {
            return controller.get();
        }
    }
    return nullptr;
}

void PlayerEntityDataManager::UpgradeData(const IUpgradeableRuntimeVO& runtimeVO, std::int32_t upgradeAmount) {
    if (auto* controller = GetDataController(runtimeVO.EntityType())) {
        controller->UpgradeData(runtimeVO.RuntimeId(), upgradeAmount);
    }
}

PlayerEntityDataManager::AssignmentPair PlayerEntityDataManager::AssignmentControllers(EntityType assignorType,
                                                                                       EntityType assigneeType) const {
    // Casting a null pointer gives null, so an unlisted kind and a kind without the assignment
    // interface both leave a null half.
    return {dynamic_cast<IPlayerAssignorEntityDataController*>(GetDataController(assignorType)),
            dynamic_cast<IPlayerAssigneeEntityDataController*>(GetDataController(assigneeType))};
}

}  // namespace quarry
