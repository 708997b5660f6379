#pragma once

#include <span>
#include <vector>

#include "framework/command/SequenceData.hpp"
#include "toolkit/IInjectable.hpp"
#include "toolkit/Value.hpp"

namespace quarry {

struct MVCCommandType;

/// What the command binder reads and steers on every command.
class IMVCCommandBody : public virtual toolkit::IInjectable {
public:
    /// The `Execute` parameter types in order; empty for a command without parameters.
    [[nodiscard]] virtual std::span<const toolkit::ValueType> GetGenericArguments() const = 0;
    [[nodiscard]] virtual bool IsClean() const = 0;
    virtual void SetIsClean(bool isClean) = 0;
    /// Set while the command holds its sequence.
    [[nodiscard]] virtual bool retain() const = 0;
    [[nodiscard]] virtual bool cancelled() const = 0;
    virtual void SetCancelled(bool isCancelled) = 0;
    /// The values of the signal that started the command's dispatch; null for a command run directly.
    [[nodiscard]] virtual const SequenceData& data() const = 0;
    virtual void SetData(SequenceData signalData) = 0;
    /// The command's position in its binding's list of command types.
    [[nodiscard]] virtual int sequenceId() const = 0;
    virtual void SetSequenceId(int position) = 0;

    virtual void Retain() = 0;
    /// Clears `retain`; in a sequence the next command runs at once with these values as its `Execute` arguments.
    virtual void Release(std::vector<toolkit::Value> sequenceData) = 0;
    /// Ends the sequence while this command is still part of it.
    virtual void Fail() = 0;
    virtual void Cancel() = 0;

protected:
    /// What `Jump<T>` and `JumpBack<T>` of the command forms call.
    virtual void JumpTo(const MVCCommandType& target, std::vector<toolkit::Value> sequenceData) = 0;
    virtual void JumpBackTo(const MVCCommandType& target, std::vector<toolkit::Value> sequenceData) = 0;
};

}  // namespace quarry
