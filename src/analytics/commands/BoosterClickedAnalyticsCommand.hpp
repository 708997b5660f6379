#pragma once

#include <string>

#include "analytics/commands/AnalyticsEventCommand.hpp"

namespace quarry {

/// Sends "booster": which booster, whether an ad paid for it.
class BoosterClickedAnalyticsCommand final : public AnalyticsEventCommand {
public:
    void Inject(toolkit::Injector& injector) override;
    void Execute() override;

private:
    std::string _boosterType;
    bool _hasAdSource = false;
};

}  // namespace quarry
