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
    /// A time skip of the spin wheel: the running drain jumps `seconds` ahead without taking health off, and the
    /// work those seconds would have done at the power of now is credited. Nothing without a running drain.
    void ApplyTimeSkip(float seconds);
    /// Seconds of work left once the credit is counted: (float)(health - credit) / (float)power. A re-timed or
    /// resumed drain takes this length, so that a change of power keeps what a time skip gave.
    [[nodiscard]] float CreditedRemainingTime() const;

    std::shared_ptr<IAssigneeEntityRuntimeVO> assigneeRuntimeVO;
    /// The running mining action, or nothing; set and cleared by the mining rules.
    std::shared_ptr<IScheduledUpdateAction> miningUpdateAction;
    /// Health that time skips credited and the drain has not yet taken off; cleared when mining completes.
    double creditedWork = 0.0;
};

}  // namespace quarry
