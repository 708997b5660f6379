#pragma once

#include <memory>

#include "framework/command/MVCCommand.hpp"
#include "model/grid/ISelectedEntityModel.hpp"
#include "model/runtime/IAssigneeEntityRuntimeVO.hpp"
#include "model/signals/AssignableSignals.hpp"

namespace quarry {

/// A drop onto something still being mined with one of its free nodes highlighted: the dragged agent is let go
/// onto that node, moved there and assigned to what it will mine.
class PlaceAvailableNodeAndAssignToEntityCommand final
    : public MVCCommand<std::shared_ptr<Node>, std::shared_ptr<IAssigneeEntityRuntimeVO>> {
public:
    void Inject(toolkit::Injector& injector) override;
    void Execute(std::shared_ptr<Node> targetNode, std::shared_ptr<IAssigneeEntityRuntimeVO> assignee) override;

private:
    std::shared_ptr<ISelectedEntityModel> _selectedEntityModel;
    std::shared_ptr<AssignableSignals> _assignableSignals;
};

}  // namespace quarry
