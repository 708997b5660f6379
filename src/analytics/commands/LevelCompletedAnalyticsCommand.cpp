/*
 * Sends "level_complete" with the level keys and nothing more.
 */
#include "analytics/commands/LevelCompletedAnalyticsCommand.hpp"

namespace quarry {

void LevelCompletedAnalyticsCommand::Execute() {
    Send("level_complete", LevelParameters());
}

}  // namespace quarry
