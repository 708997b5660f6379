#pragma once

#include <memory>

#include "analytics/commands/AnalyticsEventCommand.hpp"

namespace quarry {

class IUpgradeableRuntimeVO;

/// Sends "upgrade": the entity's kind ("Station", "Forge"), its level after the upgrade, and for a station its kind
/// as "station_type".
class EntityUpgradedAnalyticsCommand final : public AnalyticsEventCommand {
public:
    void Inject(toolkit::Injector& injector) override;
    void Execute() override;

private:
    std::shared_ptr<IUpgradeableRuntimeVO> _upgradeableRuntimeVO;
};

}  // namespace quarry
