#pragma once

#include <cstdint>

#include "analytics/commands/AnalyticsEventCommand.hpp"

namespace quarry {

/// Sends "merge" with the level of the merged agent.
class MergeAgentsAnalyticsCommand final : public AnalyticsEventCommand {
public:
    void Inject(toolkit::Injector& injector) override;
    void Execute() override;

private:
    std::int32_t _agentLevelId = 0;
};

}  // namespace quarry
