#pragma once

#include <memory>

#include "framework/command/MVCCommand.hpp"
#include "framework/function/IMVCFunctionBinder.hpp"
#include "model/grid/IGridModel.hpp"
#include "model/grid/NodeMovementInfoContainer.hpp"
#include "model/signals/GridSignals.hpp"

namespace quarry {

/// What the occupancy commands of a move share: the moves of the signal, the grid and the entity lookup.
class NodeMovementCommandBase : public MVCCommand<> {
public:
    void Inject(toolkit::Injector& injector) override;

protected:
    /// The listed value object that made the move; nothing for a bubble or a reward.
    [[nodiscard]] std::shared_ptr<IEntityRuntimeVO> FindMovedEntity(const NodeMovementData& movement) const;

    std::shared_ptr<NodeMovementInfoContainer> _nodeMovementInfoContainer;
    std::shared_ptr<IGridModel> _gridModel;
    std::shared_ptr<GridSignals> _gridSignals;

private:
    std::shared_ptr<IMVCFunctionBinder> _functionBinder;
};

}  // namespace quarry
