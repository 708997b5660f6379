/*
 * Looks up an entity's tick container in the forge or the station list model;
 * StartEarnableTickCommand runs it and fails its step on null.
 */
#include "gameplay/earning/GetEarnableTickProgressFunction.hpp"

#include "model/lists/IForgeListModel.hpp"
#include "model/lists/IStationListModel.hpp"
#include "model/utils/EntityUtils.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void GetEarnableTickProgressFunction::Inject(toolkit::Injector& injector) {
    MVCFunction::Inject(injector);
    injector.Get(stationListModel);
    injector.Get(forgeListModel);
}

std::shared_ptr<EarnableTickProgressContainer> GetEarnableTickProgressFunction::Execute(
    std::shared_ptr<IEarnableEntityRuntimeVO> earnable) {
    if (!earnable) {
        return nullptr;
    }
    if (EntityUtils::GetEntityType(*earnable) == EntityType::Forge) {
        return forgeListModel->GetEarnableTickProgress(earnable);
    }
    // There is no station test here, unlike in GetEarnableListModel: an entity that is not a forge
    // is looked up in the station model, and its answer is passed on unchanged.
    return stationListModel->GetEarnableTickProgress(earnable);
}

}  // namespace quarry
