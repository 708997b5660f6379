#pragma once

#include <memory>

#include "framework/command/MVCCommand.hpp"
#include "model/grid/ISelectedEntityModel.hpp"
#include "model/signals/AgentSignals.hpp"
#include "model/signals/GridSignals.hpp"

namespace quarry {

/// The first step of letting go: the drag target marker goes and `DragStopped` is sent; a tapped bubble or reward
/// ends the release here. Otherwise the highlighted free node is taken and its highlight hidden (which empties
/// it); over an active target node the release goes on with that node, else the selection goes back to its start
/// node.
class HasReleasedNodeIsValidCommand final : public MVCCommand<> {
public:
    void Inject(toolkit::Injector& injector) override;
    void Execute() override;

private:
    std::shared_ptr<ISelectedEntityModel> _selectedEntityModel;
    std::shared_ptr<GridSignals> _gridSignals;
    std::shared_ptr<AgentSignals> _agentSignals;
};

}  // namespace quarry
