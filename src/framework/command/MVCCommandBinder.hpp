#pragma once

#include <cstddef>
#include <exception>
#include <memory>
#include <unordered_map>
#include <vector>

#include "framework/command/IMVCCommandBinder.hpp"
#include "framework/command/MVCCommandBinding.hpp"
#include "framework/command/MVCCommandBody.hpp"
#include "framework/command/SequenceData.hpp"
#include "framework/context/FrameworkBinder.hpp"
#include "toolkit/IInjectable.hpp"
#include "toolkit/InjectionBinder.hpp"
#include "toolkit/InjectionOverlay.hpp"

namespace quarry {

/// Runs bindings: a parallel binding makes and runs all its commands in binding order within the dispatch, each
/// released after its own `Execute` unless it retained itself; a sequence runs one command at a time, the next
/// when the one before is released (at once after `Execute`, or later by its own `Release`).
/// Every command is new, injected from the context's injection binder and given `data` (the signal's values)
/// and `sequenceId` (its position). The binder holds a command from its creation until it is released, stopped
/// or jumped from, so a retained command lives at least that long.
/// A dispatch runs on the binding and command list it found when it started: unbinding or binding again from
/// inside one of its commands changes the next dispatch only.
/// A command whose `Execute` throws is one error line naming it; the binder lets go of it and its sequence ends
/// as its `Fail` would have ended it. Values that do not fit a command's parameters are not its fault: that error,
/// like the errors of making a command (signal values, injection), leaves the dispatch, also through the
/// `Execute` of the command whose `Release` or `Jump` started the step.
class MVCCommandBinder : public IMVCCommandBinder, public FrameworkBinder, public toolkit::IInjectable {
public:
    using IMVCCommandBinder::Bind;
    using IMVCCommandBinder::GetBinding;
    using IMVCCommandBinder::Jump;
    using IMVCCommandBinder::JumpBack;
    using IMVCCommandBinder::ReactTo;
    using IMVCCommandBinder::RunCommand;
    using IMVCCommandBinder::Unbind;

    MVCCommandBinder();
    ~MVCCommandBinder() override;

    void Inject(toolkit::Injector& injector) override;

    // --- Bindings ---
    MVCCommandBinding& Bind(toolkit::SignalBase& trigger) override;
    [[nodiscard]] std::shared_ptr<MVCCommandBinding> GetBinding(const toolkit::SignalBase& trigger) const override;
    void Unbind(toolkit::SignalBase& trigger) override;
    /// Removes nothing: the keys are signal instances, not types.
    void UnbindAll() override {}
    /// Nothing here: this binder does not listen (the signal binder does).
    void OnRemove() override {}

    // --- Running ---
    void ReactTo(toolkit::SignalBase& trigger, const std::vector<toolkit::Value>& data) override;
    void ReactTo(toolkit::SignalBase& trigger, const std::vector<toolkit::Value>& data,
                 const SequenceData& sequenceData) override;
    /// Nothing while the command retains. A parallel command is forgotten; a sequence command is forgotten and
    /// the next step of its sequence runs with its `data` and these values. Anything else is left alone.
    void ReleaseCommand(MVCCommandBody& command, const SequenceData& sequenceData) override;
    void Stop(MVCCommandBody& command) override;
    void Stop(toolkit::SignalBase& trigger) override;
    /// Errors are log lines: "There is no command in sequence -" + target, or "Recursive Jump Detected! " +
    /// command + " => " + target for a target at or before the command; the command then stays in its sequence.
    void Jump(const MVCCommandType& target, MVCCommandBody& command, const SequenceData& sequenceData) override;
    void JumpBack(const MVCCommandType& target, MVCCommandBody& command, const SequenceData& sequenceData) override;
    void RunCommand(const MVCCommandType& commandType, const SequenceData& sequenceData) override;

    /// Forgets every binding and running command and stops listening, so that nothing it holds keeps it alive
    /// (the end of the run).
    void Dispose();

protected:
    /// One run of a binding, as it was when the run began.
    struct Run {
        std::shared_ptr<MVCCommandBinding> binding;
        std::shared_ptr<const MVCCommandBinding::CommandList> commands;
        bool isSequence = false;
    };

    [[nodiscard]] toolkit::InjectionBinder& GetInjectionBinder() override { return *injectionBinder; }

    /// Called each time a command type is added to a binding.
    virtual void ResolveBinding(MVCCommandBinding& binding);
    /// Makes, tracks and executes the command of step `step`. A sequence's run moves into the command's entry,
    /// so that a run is copied once per dispatch, not once per command.
    virtual std::shared_ptr<MVCCommandBody> InvokeCommand(Run& run, std::size_t step, const SequenceData& data,
                                                          const SequenceData& sequenceData);
    /// A new injected command; `overlay` offers temporary values to its injection.
    [[nodiscard]] std::shared_ptr<MVCCommandBody> CreateCommand(const MVCCommandType& commandType,
                                                                const toolkit::InjectionOverlay* overlay);
    /// Offers the trigger's values for the command's injection, lent from `data`; nothing here.
    virtual void OfferValues(const Run& run, const MVCCommandType& commandType, const SequenceData& data,
                             toolkit::InjectionOverlay& overlay);

    std::shared_ptr<toolkit::InjectionBinder> injectionBinder;
    std::unordered_map<const toolkit::SignalBase*, std::shared_ptr<MVCCommandBinding>> bindings;

private:
    friend class MVCCommandBinding;

    struct SequenceEntry {
        std::shared_ptr<MVCCommandBody> command;
        Run run;
    };

    /// An error of a later step on its way out through the `Execute` of the command that started the step.
    struct PassingError {
        std::exception_ptr error;
        const MVCCommandBody* through = nullptr;
    };

    void Next(Run& run, std::size_t step, const SequenceData& data, const SequenceData& sequenceData);
    /// Next, steered by the command (its Release or Jump).
    void NextAfter(const MVCCommandBody& command, Run& run, std::size_t step, const SequenceData& data,
                   const SequenceData& sequenceData);
    void Execute(MVCCommandBody& command, const SequenceData& sequenceData);
    /// Whether the exception being handled came out of the command's own `Execute` body.
    [[nodiscard]] bool IsFaultOf(const MVCCommandBody& command);
    void ContainFault(MVCCommandBody& command);
    void Finish(const Run& run);
    /// Where the command sits in the running sequences, unless it retains (nothing to do) or is a parallel
    /// command (forgotten here).
    [[nodiscard]] std::size_t SequenceToSteer(MVCCommandBody& command);
    [[nodiscard]] std::size_t FindSequence(const MVCCommandBody& command) const;
    [[nodiscard]] std::size_t FindParallel(const MVCCommandBody& command) const;
    void JumpWithin(const MVCCommandType& target, MVCCommandBody& command, const SequenceData& sequenceData,
                    bool isForward);
    toolkit::InjectionOverlay& BorrowOverlay();

    std::vector<std::shared_ptr<MVCCommandBody>> activeCommands;
    std::vector<SequenceEntry> activeSequences;
    /// One overlay per nesting depth of command creation, reused so that creating a command allocates no list.
    std::vector<std::unique_ptr<toolkit::InjectionOverlay>> overlays;
    std::size_t overlayDepth = 0;
    PassingError passingError;
};

}  // namespace quarry
