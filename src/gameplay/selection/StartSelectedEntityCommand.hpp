#pragma once

#include <memory>

#include "framework/command/MVCCommand.hpp"
#include "model/grid/IGridModel.hpp"
#include "model/grid/ISelectedEntityModel.hpp"
#include "model/runtime/IEntityRuntimeVO.hpp"
#include "model/signals/AgentSignals.hpp"
#include "model/signals/GridSignals.hpp"

namespace quarry {

/// The last step of a press: the picked entity leaves the grid and becomes the selection.
/// Order: `DragBegin` (agents only), its recorded nodes become Available, its record goes, then the selection
/// starts on its node, which calls `Select` on its view (an agent lifts, a bubble opens, a reward is collected).
class StartSelectedEntityCommand final : public MVCCommand<std::shared_ptr<IEntityRuntimeVO>> {
public:
    void Inject(toolkit::Injector& injector) override;
    void Execute(std::shared_ptr<IEntityRuntimeVO> picked) override;

private:
    std::shared_ptr<ISelectedEntityModel> _selectedEntityModel;
    std::shared_ptr<IGridModel> _gridModel;
    std::shared_ptr<GridSignals> _gridSignals;
    std::shared_ptr<AgentSignals> _agentSignals;
};

}  // namespace quarry
