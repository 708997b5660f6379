#pragma once

#include <memory>

#include "framework/command/MVCCommand.hpp"
#include "model/runtime/IEntityRuntimeVO.hpp"

namespace quarry {

/// The second step of a press: a picked agent that works on something hands on the kind of what it works on and
/// itself, so that the next step takes it off; anything else goes straight to the start of the selection.
class UnAssignSelectedAssignorFromAssigneeCommand final : public MVCCommand<std::shared_ptr<IEntityRuntimeVO>> {
public:
    void Execute(std::shared_ptr<IEntityRuntimeVO> picked) override;
};

}  // namespace quarry
