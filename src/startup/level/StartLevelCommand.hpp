#pragma once

#include <memory>

#include "framework/command/MVCCommand.hpp"

namespace quarry {

class AnalyticsSignals;
class LevelSignals;

/// A step of the level load: the level starts, then the start is reported.
class StartLevelCommand final : public MVCCommand<> {
public:
    void Inject(toolkit::Injector& injector) override;
    void Execute() override;

private:
    std::shared_ptr<LevelSignals> _levelSignals;
    std::shared_ptr<AnalyticsSignals> _analyticsSignals;
};

}  // namespace quarry
