#pragma once

#include <memory>

#include "gameplay/mining/EntityMiningCompletedBaseCommand.hpp"
#include "model/lists/IResourceListModel.hpp"

namespace quarry {

class AnalyticsSignals;
class AssignableSignals;
class GridSignals;

/// A mined-out rock leaves the grid: its view goes, its nodes are freed and its occupancy record dropped, then it
/// pays by its type (gold, elixir or a freed agent; a chest or diamond rock nothing here).
class ResourceMiningCompletedCommand final : public EntityMiningCompletedBaseCommand<IResourceListModel> {
public:
    void Inject(toolkit::Injector& injector) override;

private:
    void CompleteKind() override;
    void PayReward();

    std::shared_ptr<AnalyticsSignals> analyticsSignals;
    std::shared_ptr<AssignableSignals> assignableSignals;
    std::shared_ptr<GridSignals> gridSignals;
};

}  // namespace quarry
