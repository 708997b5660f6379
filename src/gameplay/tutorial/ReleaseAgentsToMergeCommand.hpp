#pragma once

#include <memory>

#include "gameplay/selection/ReleaseNodeCheckCommand.hpp"
#include "model/grid/IGridModel.hpp"

namespace quarry {

/// A tutorial release that lets a miner go only onto another miner.
class ReleaseAgentsToMergeCommand final : public ReleaseNodeCheckCommand {
public:
    void Inject(toolkit::Injector& injector) override;

protected:
    [[nodiscard]] bool PassesTargetCheck(const std::shared_ptr<Node>& target) const override;

private:
    std::shared_ptr<IGridModel> _gridModel;
};

}  // namespace quarry
