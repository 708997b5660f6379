#pragma once

#include <memory>
#include <span>
#include <vector>

#include "framework/command/IMVCCommandBody.hpp"
#include "framework/command/IMVCPoolableCommand.hpp"
#include "framework/command/MVCCommandBodyState.hpp"
#include "framework/command/SequenceData.hpp"
#include "toolkit/Injector.hpp"
#include "toolkit/Value.hpp"

namespace quarry {

class IMVCCommandBinder;
struct MVCCommandType;

/// What the five command forms (`MVCCommand<>` to `MVCCommand<T1, T2, T3, T4>`) share: the state the command
/// binder reads and the operations by which a command steers its sequence.
///
/// Lifetime rule, for commands and for every object that hands a callback to something that outlives the call
/// (a scheduled action, a routine, a tween, a signal listener): the callback captures `shared_from_this()`
/// (`engine::SharedFrom(this)`), never a bare `this`. The binder holds a retained command only until its
/// `Release`, and nothing holds a command run with `RunCommand`; the callback's own reference is what keeps
/// the command alive until it fires, and it is freed once the callback is dropped.
/// `Retain(); updates->AddUpdateScheduledAction(1.f, {}, [self = engine::SharedFrom(this)] { self->Release(); });`
class MVCCommandBody : public MVCCommandBodyState, public virtual IMVCPoolableCommand {
public:
    void Inject(toolkit::Injector& injector) override;

    /// One answer for both interfaces that ask.
    [[nodiscard]] bool retain() const override { return MVCCommandBodyState::retain(); }

    // --- Steering ---
    void Retain() override;
    /// Without a command binder it only clears `retain`.
    void Release(std::vector<toolkit::Value> sequenceData = {}) override;
    void Fail() override;
    /// Does nothing; the binder calls it when it stops the sequence.
    void Cancel() override {}
    void Restore() override;

    /// Calls the form's `Execute`: without parameters it ignores the values; with parameters it takes them by
    /// position, numbers widened as `toolkit::Value::Convert` allows.
    /// Warning: throws ValueException (TypeMismatch, Narrowing) when the values do not fit the parameters.
    virtual void ExecuteWith(const SequenceData& sequenceData) = 0;
    /// Whether `Execute` was called: the values fitted, and what came out of the call came out of the command.
    [[nodiscard]] bool HasEnteredExecute() const { return hasEnteredExecute; }

protected:
    /// Both clear `retain` first; without a command binder that is all.
    void JumpTo(const MVCCommandType& target, std::vector<toolkit::Value> sequenceData) override;
    void JumpBackTo(const MVCCommandType& target, std::vector<toolkit::Value> sequenceData) override;
    /// Warning: throws ValueException (TypeMismatch) unless there are exactly `count` values.
    void ExpectValueCount(const SequenceData& sequenceData, std::size_t count) const;

    void MarkExecuteEntered() { hasEnteredExecute = true; }

    std::shared_ptr<IMVCCommandBinder> commandBinder;

private:
    bool hasEnteredExecute = false;
};

}  // namespace quarry
