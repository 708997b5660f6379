/*
 * Groups the signals about entities that agents are assigned to, covering mining power, mining,
 * its completion and removal.
 */
#pragma once

#include <memory>

#include "engine/scene/Object.hpp"
#include "model/ModelFwd.hpp"
#include "toolkit/Signal.hpp"

namespace quarry {

/// Assignment and mining of assignees.
class AssignableSignals : public engine::Object {
public:
    toolkit::Signal<std::shared_ptr<AssigneeData>> UpdateMiningPower;
    toolkit::Signal<std::shared_ptr<AssigneeData>> Mining;
    toolkit::Signal<std::shared_ptr<MiningDataContainer>> MiningCompleted;
    toolkit::Signal<std::shared_ptr<IAssigneeEntityRuntimeVO>> Removed;
    // The assignor comes first and the assignee second, the same order as in
    // AssignorSignals::Assign.
    toolkit::Signal<std::shared_ptr<IAssignorEntityRuntimeVO>, std::shared_ptr<IAssigneeEntityRuntimeVO>>
        AssignToAssignee;
};

}  // namespace quarry
