#pragma once

#include <utility>
#include <vector>

#include "framework/command/IMVCCommandBody.hpp"
#include "framework/command/MVCCommandType.hpp"
#include "toolkit/Value.hpp"

namespace quarry {

/// A command whose `Execute` takes `TExecute...` (none to four), filled from the values the command before it
/// in a sequence released.
template <typename... TExecute>
class IMVCCommand : public virtual IMVCCommandBody {
public:
    virtual void Execute(TExecute... parameters) = 0;

    /// Continues the sequence at the later command of type `TMVCCommand`, which receives these values.
    template <typename TMVCCommand>
    void Jump(std::vector<toolkit::Value> sequenceData = {}) {
        JumpTo(MVCCommandType::Of<TMVCCommand>(), std::move(sequenceData));
    }
    /// The same towards an earlier command.
    template <typename TMVCCommand>
    void JumpBack(std::vector<toolkit::Value> sequenceData = {}) {
        JumpBackTo(MVCCommandType::Of<TMVCCommand>(), std::move(sequenceData));
    }
};

}  // namespace quarry
