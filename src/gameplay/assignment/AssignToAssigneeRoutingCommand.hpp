#pragma once

#include <memory>

#include "framework/command/MVCCommand.hpp"
#include "model/runtime/IAssigneeEntityRuntimeVO.hpp"
#include "model/runtime/IAssignorEntityRuntimeVO.hpp"

namespace quarry {

/// Links the agent to the assignee through the assignment of the assignee's kind; other kinds: nothing.
class AssignToAssigneeRoutingCommand final : public MVCCommand<> {
public:
    void Inject(toolkit::Injector& injector) override;
    void Execute() override;

private:
    std::shared_ptr<IAssignorEntityRuntimeVO> _assignorEntityRuntimeVO;
    std::shared_ptr<IAssigneeEntityRuntimeVO> _assigneeEntityRuntimeVO;
};

}  // namespace quarry
