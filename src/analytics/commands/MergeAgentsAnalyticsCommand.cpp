/*
 * Sends one "merge" event per run, with the injected agent level placed after the level keys from
 * the base.
 */
#include "analytics/commands/MergeAgentsAnalyticsCommand.hpp"

#include "toolkit/Injector.hpp"

namespace quarry {

void MergeAgentsAnalyticsCommand::Inject(toolkit::Injector& injector) {
    AnalyticsEventCommand::Inject(injector);
    injector.Get(_agentLevelId);
}

void MergeAgentsAnalyticsCommand::Execute() {
    Send("merge", LevelParameters().Set("agent_level_id", _agentLevelId));
}

}  // namespace quarry
