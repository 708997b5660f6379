#pragma once

#include <memory>

#include "framework/command/MVCCommand.hpp"
#include "model/grid/ISelectedEntityModel.hpp"
#include "model/signals/GridSignals.hpp"

namespace quarry {

/// The third step of a move onto a new node: over something still being mined, on to the search of its free
/// nodes; over a free node, on to the search of what could be mined from it; over anything else (an agent, a
/// bubble, a reward, something mined out) the free-node highlight is hidden and the move ends.
class SelectedEntityTargetChangedCommand final : public MVCCommand<> {
public:
    void Inject(toolkit::Injector& injector) override;
    void Execute() override;

private:
    std::shared_ptr<ISelectedEntityModel> _selectedEntityModel;
    std::shared_ptr<GridSignals> _gridSignals;
};

}  // namespace quarry
