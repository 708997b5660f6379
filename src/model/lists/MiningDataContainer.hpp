#pragma once

#include <memory>

#include "engine/scene/Object.hpp"
#include "framework/update/IScheduledUpdateAction.hpp"
#include "model/runtime/IAssigneeEntityRuntimeVO.hpp"

namespace quarry {

/// The mining state of one mined entity: the argument of the mining signals. It holds its value object, so no
/// later value object can ever take its identity.
class MiningDataContainer : public engine::Object {
public:
    std::shared_ptr<IAssigneeEntityRuntimeVO> assigneeRuntimeVO;
    /// The running mining action, or nothing; set and cleared by the mining rules.
    std::shared_ptr<IScheduledUpdateAction> miningUpdateAction;
};

}  // namespace quarry
