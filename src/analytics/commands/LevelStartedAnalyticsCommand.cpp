/*
 * Sends "level_start" with the level keys and nothing more.
 */
#include "analytics/commands/LevelStartedAnalyticsCommand.hpp"

namespace quarry {

void LevelStartedAnalyticsCommand::Execute() {
    Send("level_start", LevelParameters());
}

}  // namespace quarry
