#pragma once

#include <memory>

#include "framework/command/MVCCommand.hpp"
#include "model/grid/ISelectedEntityModel.hpp"
#include "model/signals/AgentSignals.hpp"
#include "model/signals/GridSignals.hpp"

namespace quarry {

/// A drop that placed nothing: the selection goes back onto its start node, which it occupies again, and an agent
/// looks for work there.
class SelectedEntityReleaseFailedCommand final : public MVCCommand<> {
public:
    void Inject(toolkit::Injector& injector) override;
    void Execute() override;

private:
    std::shared_ptr<ISelectedEntityModel> _selectedEntityModel;
    std::shared_ptr<GridSignals> _gridSignals;
    std::shared_ptr<AgentSignals> _agentSignals;
};

}  // namespace quarry
