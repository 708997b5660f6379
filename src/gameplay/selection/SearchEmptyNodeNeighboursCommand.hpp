#pragma once

#include <memory>

#include "framework/command/MVCCommand.hpp"
#include "framework/function/IMVCFunctionBinder.hpp"
#include "model/Vector2Int.hpp"
#include "model/runtime/IEntityRuntimeVO.hpp"
#include "model/signals/GridSignals.hpp"

namespace quarry {

/// Over a free node: when something still being mined stands beside it (Left, Right, Up, Down), the free node is
/// highlighted as where the agent would mine the first of them, and the drag target marker is hidden; otherwise
/// the highlight is hidden. The move ends here.
class SearchEmptyNodeNeighboursCommand final : public MVCCommand<std::shared_ptr<IEntityRuntimeVO>, Vector2Int> {
public:
    void Inject(toolkit::Injector& injector) override;
    void Execute(std::shared_ptr<IEntityRuntimeVO> selected, Vector2Int nodeId) override;

private:
    std::shared_ptr<IMVCFunctionBinder> _functionBinder;
    std::shared_ptr<GridSignals> _gridSignals;
};

}  // namespace quarry
