/*
 * Runs a single command by passing its dispatch values straight to `ExecuteWith`.
 */
#include "framework/command/MVCCommandUtils.hpp"

namespace quarry {

void MVCCommandUtils::ExecuteCommand(MVCCommandBody& command, const SequenceData& sequenceData) {
    command.ExecuteWith(sequenceData);
}

}  // namespace quarry
