#pragma once

#include <memory>

#include "gameplay/mining/EntityMiningCompletedBaseCommand.hpp"
#include "model/lists/IStationListModel.hpp"

namespace quarry {

class AnalyticsSignals;
class EarnableSignals;

/// A mined-out station is unlocked: its tick state starts over and its first earning tick starts.
class StationMiningCompletedCommand final : public EntityMiningCompletedBaseCommand<IStationListModel> {
public:
    void Inject(toolkit::Injector& injector) override;

private:
    void CompleteKind() override;

    std::shared_ptr<AnalyticsSignals> analyticsSignals;
    std::shared_ptr<EarnableSignals> earnableSignals;
};

}  // namespace quarry
