/*
 * Sends one "spawn" event per run: Inject fetches the agent level, source and ad flag, and Execute
 * appends them to the level keys, source first.
 */
#include "analytics/commands/CreateAgentAnalyticsCommand.hpp"

#include "toolkit/Injector.hpp"

namespace quarry {

void CreateAgentAnalyticsCommand::Inject(toolkit::Injector& injector) {
    AnalyticsEventCommand::Inject(injector);
    injector.Get(_agentLevelId);
    injector.Get(_sourceType);
    injector.Get(_hasAdSource);
}

void CreateAgentAnalyticsCommand::Execute() {
    Send("spawn",
         LevelParameters().Set("source", _sourceType).Set("agent_level_id", _agentLevelId).Set("ad", _hasAdSource));
}

}  // namespace quarry
