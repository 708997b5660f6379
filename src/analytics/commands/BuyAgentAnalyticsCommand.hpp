#pragma once

#include <cstdint>

#include "analytics/commands/AnalyticsEventCommand.hpp"

namespace quarry {

/// Sends "agent_purchase" with the bought level and the purchase count as it is now.
class BuyAgentAnalyticsCommand final : public AnalyticsEventCommand {
public:
    void Inject(toolkit::Injector& injector) override;
    void Execute() override;

private:
    std::int32_t _agentLevelId = 0;
};

}  // namespace quarry
