#pragma once

#include "framework/command/MVCCommandBody.hpp"
#include "framework/command/SequenceData.hpp"

namespace quarry {

class MVCCommandUtils {
public:
    MVCCommandUtils() = delete;

    /// A command with `Execute` parameters (`GetGenericArguments` not empty) gets the values by position; any
    /// other runs its `Execute()` and the values are ignored.
    /// Warning: throws ValueException (TypeMismatch, Narrowing) when the values do not fit the parameters, null
    /// included.
    static void ExecuteCommand(MVCCommandBody& command, const SequenceData& sequenceData);
};

}  // namespace quarry
