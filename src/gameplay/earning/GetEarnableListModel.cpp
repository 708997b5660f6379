/*
 * Chooses by entity type which list model supplies an entity's multipliers;
 * GetEarnableEarningFunction runs it and turns a null result into an earning of 0.
 */
#include "gameplay/earning/GetEarnableListModel.hpp"

#include "model/lists/IForgeListModel.hpp"
#include "model/lists/IStationListModel.hpp"
#include "model/utils/EntityUtils.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void GetEarnableListModel::Inject(toolkit::Injector& injector) {
    MVCFunction::Inject(injector);
    injector.Get(stationListModel);
    injector.Get(forgeListModel);
}

std::shared_ptr<IEarnableListModel> GetEarnableListModel::Execute(std::shared_ptr<IEarnableEntityRuntimeVO> earnable) {
    // Must come before the switch, which dereferences the entity.
    if (!earnable) {
        return nullptr;
    }
    switch (EntityUtils::GetEntityType(*earnable)) {
        case EntityType::Forge:
            return forgeListModel;
        case EntityType::Station:
            return stationListModel;
        // Other entity types get null, so a caller has to test the result before using it.
        default:
            return nullptr;
    }
}

}  // namespace quarry
