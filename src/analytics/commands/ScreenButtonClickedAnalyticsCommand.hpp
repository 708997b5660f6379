#pragma once

#include <memory>

#include "analytics/commands/AnalyticsEventCommand.hpp"
#include "framework/screen/ScreenSignals.hpp"

namespace quarry {

/// Starts reporting panels as "screen_buttons" under the level index of now: each run adds one more pair of
/// listeners, which stay for the rest of the run (two runs report every panel twice).
class ScreenButtonClickedAnalyticsCommand final : public AnalyticsEventCommand {
public:
    void Inject(toolkit::Injector& injector) override;
    void Execute() override;

private:
    std::shared_ptr<ScreenSignals> _screenSignals;
};

}  // namespace quarry
