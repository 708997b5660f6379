#pragma once

#include <memory>

#include "framework/command/MVCCommand.hpp"
#include "framework/function/IMVCFunctionBinder.hpp"
#include "gameplay/assignment/SearchAssigneeNeighboursDataContainer.hpp"
#include "model/signals/AssignableSignals.hpp"

namespace quarry {

/// Sets an agent to work on its first minable neighbour, looked for Left, Right, Up, then Down, with no other
/// preference (not the nearest, not the least mined); without one it stays idle.
class SelectLogicToAssignableNeighbourCommand final : public MVCCommand<> {
public:
    void Inject(toolkit::Injector& injector) override;
    void Execute() override;

private:
    std::shared_ptr<SearchAssigneeNeighboursDataContainer> _searchAssigneeNeighboursDataContainer;
    std::shared_ptr<IMVCFunctionBinder> _functionBinder;
    std::shared_ptr<AssignableSignals> _assignableSignals;
};

}  // namespace quarry
