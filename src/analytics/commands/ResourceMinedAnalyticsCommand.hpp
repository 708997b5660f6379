#pragma once

#include <cstdint>

#include "analytics/commands/AnalyticsEventCommand.hpp"
#include "model/Vector2Int.hpp"

namespace quarry {

/// Sends "resource_mined": the resource's level and its node as "x,y".
class ResourceMinedAnalyticsCommand final : public AnalyticsEventCommand {
public:
    void Inject(toolkit::Injector& injector) override;
    void Execute() override;

private:
    std::int32_t _resourceLevelId = 0;
    Vector2Int _resourceNodeId;
};

}  // namespace quarry
