#pragma once

#include <cstdint>
#include <string>

#include "analytics/commands/AnalyticsEventCommand.hpp"

namespace quarry {

/// Sends "spawn": the source, the agent's level, whether an ad paid for it.
class CreateAgentAnalyticsCommand final : public AnalyticsEventCommand {
public:
    void Inject(toolkit::Injector& injector) override;
    void Execute() override;

private:
    std::int32_t _agentLevelId = 0;
    std::string _sourceType;
    bool _hasAdSource = false;
};

}  // namespace quarry
