#pragma once

#include <memory>
#include <string>

#include "engine/scene/Object.hpp"
#include "model/ModelFwd.hpp"
#include "toolkit/Signal.hpp"

namespace quarry {

/// An agent's assignment to what it mines.
class AssignorSignals : public engine::Object {
public:
    toolkit::Signal<std::shared_ptr<IAssignorEntityRuntimeVO>, std::shared_ptr<IAssigneeEntityRuntimeVO>> Assign;
    /// (assignor runtime id, assignee runtime id)
    toolkit::Signal<std::string, std::string> UnAssign;
};

}  // namespace quarry
