/*
 * Turns a dispatched signal into running commands: ReactTo looks up the signal's binding, keeps it
 * and its command list in a Run, and drives that through Next, which makes, executes and releases
 * the command of one step or, past the last step, finishes the binding. In a sequence the release
 * moves the run on: ReleaseCommand takes the command's entry out of activeSequences and calls Next
 * for the following position, so a retained command pauses the run. Parallel commands wait in
 * activeCommands and steer nothing. passingError accompanies an exception on its way out, to tell
 * a later step's error from a command's own fault.
 */
#include "framework/command/MVCCommandBinder.hpp"

#include <exception>
#include <string>
#include <utility>

#include "engine/log/ContainedCall.hpp"
#include "engine/log/Log.hpp"
#include "framework/command/MVCCommandUtils.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

namespace {

constexpr std::size_t kNotFound = static_cast<std::size_t>(-1);

// One shared empty list stands for a signal without values, so such a dispatch allocates nothing
// after the first, and a command's data is an empty list here, not a null pointer.
const SequenceData& NoSignalValues() {
    static const SequenceData empty = std::make_shared<const std::vector<toolkit::Value>>();
    return empty;
}

/// The dispatch's own list when the values are one, so that every command of the run keeps it without a copy.
SequenceData ShareSignalValues(const toolkit::SignalBase& trigger, const std::vector<toolkit::Value>& data) {
    if (data.empty()) {
        return NoSignalValues();
    }
    if (SequenceData shared = trigger.ShareValues(data)) {
        return shared;
    }
    return std::make_shared<const std::vector<toolkit::Value>>(data);
}

}  // namespace

MVCCommandBinder::MVCCommandBinder() = default;

MVCCommandBinder::~MVCCommandBinder() = default;

void MVCCommandBinder::Inject(toolkit::Injector& injector) {
    injector.Get(injectionBinder);
}

MVCCommandBinding& MVCCommandBinder::Bind(toolkit::SignalBase& trigger) {
    // A new key starts with a null pointer, so only the first Bind creates a binding; a later Bind
    // of the same signal returns the existing one to be extended.
    auto& binding = bindings[&trigger];
    if (!binding) {
        binding = std::make_shared<MVCCommandBinding>(*this, trigger);
    }
    return *binding;
}

std::shared_ptr<MVCCommandBinding> MVCCommandBinder::GetBinding(const toolkit::SignalBase& trigger) const {
    const auto found = bindings.find(&trigger);
    return found == bindings.end() ? nullptr : found->second;
}

void MVCCommandBinder::Unbind(toolkit::SignalBase& trigger) {
    bindings.erase(&trigger);
}

void MVCCommandBinder::ReactTo(toolkit::SignalBase& trigger, const std::vector<toolkit::Value>& data) {
    // The null sequence data means that no command has handed anything on. A first command whose
    // Execute takes parameters therefore fails its value count in a dispatch started here.
    ReactTo(trigger, data, nullptr);
}

void MVCCommandBinder::ReactTo(toolkit::SignalBase& trigger, const std::vector<toolkit::Value>& data,
                               const SequenceData& sequenceData) {
    std::shared_ptr<MVCCommandBinding> binding = GetBinding(trigger);
    if (!binding) {
        return;
    }
    Run run{binding, binding->Commands(), binding->IsSequence()};
    const SequenceData signalData = ShareSignalValues(trigger, data);
    try {
        if (run.isSequence) {
            // A sequence is started once and not looped over: each release starts the next step.
            // InvokeCommand moves the run into the command's entry, so it must not be used after
            // this call.
            Next(run, 0, signalData, sequenceData);
            return;
        }
        // The last pass runs no command: it only finishes the binding.
        for (std::size_t step = 0; step <= run.commands->size(); ++step) {
            Next(run, step, signalData, sequenceData);
        }
    } catch (...) {
        // Out of the binder now: to a command that dispatched the signal, this is its own error.
        passingError = {};
        throw;
    }
}

void MVCCommandBinder::ReleaseCommand(MVCCommandBody& command, const SequenceData& sequenceData) {
    const std::size_t index = SequenceToSteer(command);
    if (index == kNotFound) {
        return;
    }
    // Taken out before the next step runs: that step may track, release or stop other commands.
    SequenceEntry entry = std::move(activeSequences[index]);
    activeSequences.erase(activeSequences.begin() + static_cast<std::ptrdiff_t>(index));
    // In a sequence of three, releasing the command at position 1 runs step 2, and releasing the
    // one at position 2 asks for step 3, which equals the size and finishes the run. The local
    // entry keeps the command, and so the data it lends, alive throughout.
    NextAfter(command, entry.run, static_cast<std::size_t>(command.sequenceId()) + 1, command.data(), sequenceData);
}

void MVCCommandBinder::Stop(MVCCommandBody& command) {
    const std::size_t index = FindSequence(command);
    if (index == kNotFound) {
        return;
    }
    const SequenceEntry entry = std::move(activeSequences[index]);
    // Removed before Cancel, so that a Release or Fail made from inside Cancel finds no entry and
    // cannot move the sequence on. A parallel command has no entry and is not cancelled.
    activeSequences.erase(activeSequences.begin() + static_cast<std::ptrdiff_t>(index));
    entry.command->Cancel();
}

void MVCCommandBinder::Stop(toolkit::SignalBase& trigger) {
    const std::shared_ptr<MVCCommandBinding> binding = GetBinding(trigger);
    if (!binding) {
        return;
    }
    // The commands are collected first because stopping one erases from activeSequences, and its
    // Cancel may change that list further. One that is gone by its turn is simply not found.
    std::vector<std::shared_ptr<MVCCommandBody>> running;
    for (const SequenceEntry& entry : activeSequences) {
        if (entry.run.binding == binding) {
            running.push_back(entry.command);
        }
    }
    for (const auto& command : running) {
        Stop(*command);
    }
}

void MVCCommandBinder::Jump(const MVCCommandType& target, MVCCommandBody& command, const SequenceData& sequenceData) {
    JumpWithin(target, command, sequenceData, true);
}

void MVCCommandBinder::JumpBack(const MVCCommandType& target, MVCCommandBody& command,
                                const SequenceData& sequenceData) {
    JumpWithin(target, command, sequenceData, false);
}

void MVCCommandBinder::RunCommand(const MVCCommandType& commandType, const SequenceData& sequenceData) {
    // The command enters neither list, so its Release, Fail or jumps find nothing to steer. This
    // local pointer is the binder's only hold on it and ends with the call.
    const std::shared_ptr<MVCCommandBody> command = CreateCommand(commandType, nullptr);
    Execute(*command, sequenceData);
}

void MVCCommandBinder::Dispose() {
    OnRemove();
    bindings.clear();
    activeCommands.clear();
    activeSequences.clear();
    // CreateCommand dereferences this pointer, so no command can be made after this.
    injectionBinder.reset();
}

void MVCCommandBinder::ResolveBinding(MVCCommandBinding& /*binding*/) {}

std::shared_ptr<MVCCommandBody> MVCCommandBinder::InvokeCommand(Run& run, std::size_t step, const SequenceData& data,
                                                                const SequenceData& sequenceData) {
    const MVCCommandType& commandType = (*run.commands)[step];
    std::shared_ptr<MVCCommandBody> command;
    {
        toolkit::InjectionOverlay& overlay = BorrowOverlay();
        // Returned whatever happens: the value checks and the injection may throw.
        struct Lease {
            std::size_t& depth;
            toolkit::InjectionOverlay& overlay;
            ~Lease() {
                overlay.Clear();
                --depth;
            }
        } lease{overlayDepth, overlay};
        OfferValues(run, commandType, data, overlay);
        command = CreateCommand(commandType, overlay.IsEmpty() ? nullptr : &overlay);
    }
    // Both are set before Execute, because a command may release itself or jump from inside it,
    // and the binder then reads them to find the next step. They are not yet set while the command
    // is being injected.
    command->SetData(data);
    command->SetSequenceId(static_cast<int>(step));
    // Tracked before Execute, so that a Release, Fail or jump made inside it finds the command.
    if (run.isSequence) {
        activeSequences.push_back({command, std::move(run)});
    } else {
        activeCommands.push_back(command);
    }
    Execute(*command, sequenceData);
    return command;
}

std::shared_ptr<MVCCommandBody> MVCCommandBinder::CreateCommand(const MVCCommandType& commandType,
                                                                const toolkit::InjectionOverlay* overlay) {
    return commandType.make(*injectionBinder, overlay);
}

void MVCCommandBinder::OfferValues(const Run& /*run*/, const MVCCommandType& /*commandType*/,
                                   const SequenceData& /*data*/, toolkit::InjectionOverlay& /*overlay*/) {}

void MVCCommandBinder::Next(Run& run, std::size_t step, const SequenceData& data, const SequenceData& sequenceData) {
    if (step < run.commands->size()) {
        const std::shared_ptr<MVCCommandBody> command = InvokeCommand(run, step, data, sequenceData);
        // Does nothing if the command retained, was stopped, or already released itself or jumped
        // inside Execute. Otherwise a sequence goes on with the same values this command was
        // given, so values pass through a command that releases none.
        ReleaseCommand(*command, sequenceData);
        return;
    }
    Finish(run);
}

void MVCCommandBinder::NextAfter(const MVCCommandBody& command, Run& run, std::size_t step, const SequenceData& data,
                                 const SequenceData& sequenceData) {
    try {
        Next(run, step, data, sequenceData);
    } catch (...) {
        // Recorded anew at each command the error passes. If A's Release starts B and B's values
        // do not fit, the error is noted as passing through A, so A's Execute lets it out and does
        // not log it as A's fault.
        passingError = {std::current_exception(), &command};
        throw;
    }
}

void MVCCommandBinder::Execute(MVCCommandBody& command, const SequenceData& sequenceData) {
    try {
        MVCCommandUtils::ExecuteCommand(command, sequenceData);
    } catch (...) {
        if (!IsFaultOf(command)) {
            throw;
        }
        ContainFault(command);
    }
}

bool MVCCommandBinder::IsFaultOf(const MVCCommandBody& command) {
    // Both must match: a command that catches the later step's error and throws another one has
    // made a fault of its own. The record is used up here, so it cannot excuse a second error.
    if (passingError.through == &command && passingError.error == std::current_exception()) {
        passingError = {};
        return false;
    }
    return command.HasEnteredExecute();
}

void MVCCommandBinder::ContainFault(MVCCommandBody& command) {
    // Must run inside a catch handler, since the text comes from the exception being handled. A
    // command that had already released itself is in neither list, so for it the log line is all
    // that happens.
    engine::Log::Error("MVCCommandBinder", engine::TypeNameOf(command) + " threw in Execute: " +
                                               engine::DescribeCurrentException() + "; its sequence ends");
    // As its Fail would: a sequence ends while the command is still part of it. A parallel command is let go.
    Stop(command);
    if (const std::size_t parallel = FindParallel(command); parallel != kNotFound) {
        activeCommands.erase(activeCommands.begin() + static_cast<std::ptrdiff_t>(parallel));
    }
}

// Reached only when a run gets past its last command, so a sequence that was stopped or failed
// leaves its Once binding in place. A parallel run gets here even while some of its commands are
// still retained.
void MVCCommandBinder::Finish(const Run& run) {
    // A binding made again meanwhile is not this run's: it stays.
    if (run.binding->IsOnce() && GetBinding(run.binding->Key()) == run.binding) {
        Unbind(run.binding->Key());
    }
}

std::size_t MVCCommandBinder::SequenceToSteer(MVCCommandBody& command) {
    // Release and both jumps clear the flag before they call the binder, so what this holds back
    // is the automatic release after Execute.
    if (command.retain()) {
        return kNotFound;
    }
    if (const std::size_t parallel = FindParallel(command); parallel != kNotFound) {
        activeCommands.erase(activeCommands.begin() + static_cast<std::ptrdiff_t>(parallel));
        return kNotFound;
    }
    return FindSequence(command);
}

std::size_t MVCCommandBinder::FindSequence(const MVCCommandBody& command) const {
    for (std::size_t i = 0; i < activeSequences.size(); ++i) {
        if (activeSequences[i].command.get() == &command) {
            return i;
        }
    }
    return kNotFound;
}

std::size_t MVCCommandBinder::FindParallel(const MVCCommandBody& command) const {
    for (std::size_t i = 0; i < activeCommands.size(); ++i) {
        if (activeCommands[i].get() == &command) {
            return i;
        }
    }
    return kNotFound;
}

void MVCCommandBinder::JumpWithin(const MVCCommandType& target, MVCCommandBody& command,
                                  const SequenceData& sequenceData, bool isForward) {
    const std::size_t index = SequenceToSteer(command);
    if (index == kNotFound) {
        return;
    }
    const auto& commands = *activeSequences[index].run.commands;
    std::size_t position = 0;
    while (position < commands.size() && !(commands[position] == target)) {
        ++position;
    }
    if (position == commands.size()) {
        engine::Log::Error("MVCCommandBinder", "There is no command in sequence -" + target.name());
        return;
    }
    const auto own = static_cast<std::size_t>(command.sequenceId());
    // From position 1 of four, a forward jump may reach 2 or 3 and a backward jump only 0; a jump
    // to the command itself is refused both ways. After a refusal inside Execute the automatic
    // release still follows, so the sequence goes on with its ordinary next step.
    if (isForward ? position <= own : position >= own) {
        engine::Log::Error("MVCCommandBinder",
                           "Recursive Jump Detected! " + engine::TypeNameOf(command) + " => " + target.name());
        return;
    }
    SequenceEntry entry = std::move(activeSequences[index]);
    activeSequences.erase(activeSequences.begin() + static_cast<std::ptrdiff_t>(index));
    NextAfter(command, entry.run, position, command.data(), sequenceData);
}

toolkit::InjectionOverlay& MVCCommandBinder::BorrowOverlay() {
    // Making a command can itself lead to making another, which then borrows the next overlay: the
    // outer one uses index 0, the inner one index 1. Each overlay is a separate allocation, so the
    // outer reference stays valid when the list grows.
    if (overlayDepth == overlays.size()) {
        overlays.push_back(std::make_unique<toolkit::InjectionOverlay>());
    }
    return *overlays[overlayDepth++];
}

}  // namespace quarry
