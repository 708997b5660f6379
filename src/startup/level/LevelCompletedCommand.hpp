#pragma once

#include <memory>

#include "framework/command/MVCCommand.hpp"

namespace quarry {

class AnalyticsSignals;
class IPlayerModel;

/// The first step of a level's completion: the completion is reported while the index still names the level,
/// then the index advances (written at once).
class LevelCompletedCommand final : public MVCCommand<> {
public:
    void Inject(toolkit::Injector& injector) override;
    void Execute() override;

private:
    std::shared_ptr<IPlayerModel> _playerModel;
    std::shared_ptr<AnalyticsSignals> _analyticsSignals;
};

}  // namespace quarry
