/*
 * Sends one "resource_mined" event per run, from the injected resource level and node id.
 */
#include "analytics/commands/ResourceMinedAnalyticsCommand.hpp"

#include <string>

#include "toolkit/Injector.hpp"

namespace quarry {

void ResourceMinedAnalyticsCommand::Inject(toolkit::Injector& injector) {
    AnalyticsEventCommand::Inject(injector);
    injector.Get(_resourceLevelId);
    injector.Get(_resourceNodeId);
}

void ResourceMinedAnalyticsCommand::Execute() {
    // The node's two coordinates travel as one text value: x 3 and y 7 become "3,7".
    Send("resource_mined",
         LevelParameters()
             .Set("resource_level_id", _resourceLevelId)
             .Set("resource_index", std::to_string(_resourceNodeId.x) + "," + std::to_string(_resourceNodeId.y)));
}

}  // namespace quarry
