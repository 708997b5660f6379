/*
 * Sends one "upgrade" event for the injected entity, whatever its kind, reading its type and level
 * through the common interface when Execute runs.
 */
#include "analytics/commands/EntityUpgradedAnalyticsCommand.hpp"

#include <string>

#include "analytics/AnalyticsEventParameters.hpp"
#include "model/enums/EntityTypeName.hpp"
#include "model/runtime/IUpgradeableRuntimeVO.hpp"
#include "model/runtime/StationRuntimeVO.hpp"
#include "model/utils/EntityUtils.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void EntityUpgradedAnalyticsCommand::Inject(toolkit::Injector& injector) {
    AnalyticsEventCommand::Inject(injector);
    injector.Get(_upgradeableRuntimeVO);
}

void EntityUpgradedAnalyticsCommand::Execute() {
    engine::AnalyticsParameters parameters = LevelParameters();
    parameters.Set("upgrade_type", std::string(EntityTypeName(EntityUtils::GetEntityType(*_upgradeableRuntimeVO))))
        .Set("upgraded_level", _upgradeableRuntimeVO->EntityLevel());
    // The cast gives null for an entity that is not a station, so "station_type" is then left out
    // altogether rather than sent with an empty value.
    if (const auto* station = dynamic_cast<const StationRuntimeVO*>(_upgradeableRuntimeVO.get())) {
        parameters.Set("station_type", AnalyticsEventParameters::StationTypeText(*station));
    }
    Send("upgrade", std::move(parameters));
}

}  // namespace quarry
