#pragma once

#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/command/MVCCommandBinding.hpp"
#include "framework/command/MVCCommandType.hpp"
#include "framework/command/SequenceData.hpp"
#include "toolkit/BindingName.hpp"
#include "toolkit/ICommandBinder.hpp"
#include "toolkit/InjectionBinder.hpp"
#include "toolkit/SignalBase.hpp"
#include "toolkit/Value.hpp"

namespace quarry {

class MVCCommandBody;

/// A context's command binder: signals bound to command types, run when the signal is dispatched, in parallel or
/// in sequence; and commands run at once without a binding.
class IMVCCommandBinder : public virtual toolkit::ICommandBinder {
public:
    using toolkit::ICommandBinder::ReactTo;

    // --- Bindings ---
    /// The binding of the signal, made when absent. The binder listens to the signal once a command type is
    /// added to it.
    virtual MVCCommandBinding& Bind(toolkit::SignalBase& trigger) = 0;
    /// The signal instance the context's injection binder gives for the type (bound there as a single instance
    /// first when it has no binding).
    template <typename TSignal>
    MVCCommandBinding& Bind() {
        return Bind(SignalOfType<TSignal>());
    }
    /// Null when the signal has no binding.
    [[nodiscard]] virtual std::shared_ptr<MVCCommandBinding> GetBinding(const toolkit::SignalBase& trigger) const = 0;
    template <typename TSignal>
    [[nodiscard]] std::shared_ptr<MVCCommandBinding> GetBinding() {
        return GetBinding(SignalOfType<TSignal>());
    }
    /// Stops listening to the signal and forgets its binding; a dispatch in progress finishes with it.
    virtual void Unbind(toolkit::SignalBase& trigger) = 0;
    /// The same, only when the signal's binding carries that name (a binding without a name has the none name).
    void Unbind(toolkit::SignalBase& trigger, const toolkit::BindingName& name) {
        if (const auto binding = GetBinding(trigger); binding && binding->Name() == name) {
            Unbind(trigger);
        }
    }
    template <typename TSignal>
    void Unbind() {
        if (GetInjectionBinder().template HasBinding<TSignal>()) {
            Unbind(*GetInjectionBinder().template GetInstance<TSignal>());
        }
    }
    template <typename TSignal>
    void Unbind(const toolkit::BindingName& name) {
        if (GetInjectionBinder().template HasBinding<TSignal>()) {
            Unbind(*GetInjectionBinder().template GetInstance<TSignal>(), name);
        }
    }
    virtual void UnbindAll() = 0;

    // --- Running ---
    /// Runs the trigger's binding with the signal's values as `data`, the first step given `sequenceData`.
    virtual void ReactTo(toolkit::SignalBase& trigger, const std::vector<toolkit::Value>& data,
                         const SequenceData& sequenceData) = 0;
    /// Called by a command's `Release`; see MVCCommandBinder.
    virtual void ReleaseCommand(MVCCommandBody& command, const SequenceData& sequenceData) = 0;
    /// Ends the running sequence of the command (`Fail`), or every running sequence of the signal's binding.
    virtual void Stop(MVCCommandBody& command) = 0;
    virtual void Stop(toolkit::SignalBase& trigger) = 0;
    virtual void Jump(const MVCCommandType& target, MVCCommandBody& command, const SequenceData& sequenceData) = 0;
    template <typename TMVCCommand>
    void Jump(MVCCommandBody& command, const SequenceData& sequenceData) {
        Jump(MVCCommandType::Of<TMVCCommand>(), command, sequenceData);
    }
    virtual void JumpBack(const MVCCommandType& target, MVCCommandBody& command, const SequenceData& sequenceData) = 0;
    template <typename TMVCCommand>
    void JumpBack(MVCCommandBody& command, const SequenceData& sequenceData) {
        JumpBack(MVCCommandType::Of<TMVCCommand>(), command, sequenceData);
    }

    /// Makes a new command and runs it at once, outside any binding: with no values its `Execute()`, otherwise
    /// its `Execute` with the values in order, numbers widened as released values are. Nothing tracks or releases
    /// it; what its `Execute` throws is one error line, as in a sequence.
    /// Warning: throws ValueException (TypeMismatch, Narrowing) when the values do not fit the parameters.
    /// `commandBinder->RunCommand<AddGoldCommand>(amount, cause);`
    template <typename TCommand, typename... TParams>
    void RunCommand(TParams&&... values) {
        static_assert(sizeof...(TParams) <= 4, "RunCommand hands on at most four values");
        SequenceData sequenceData;
        if constexpr (sizeof...(TParams) > 0) {
            sequenceData = std::make_shared<const std::vector<toolkit::Value>>(
                std::vector<toolkit::Value>{toolkit::Value(std::forward<TParams>(values))...});
        }
        RunCommand(MVCCommandType::Of<TCommand>(), sequenceData);
    }
    virtual void RunCommand(const MVCCommandType& commandType, const SequenceData& sequenceData) = 0;

protected:
    [[nodiscard]] virtual toolkit::InjectionBinder& GetInjectionBinder() = 0;

private:
    template <typename TSignal>
    toolkit::SignalBase& SignalOfType() {
        static_assert(std::is_base_of_v<toolkit::SignalBase, TSignal>, "a signal type derives from SignalBase");
        toolkit::InjectionBinder& binder = GetInjectionBinder();
        if (!binder.HasBinding<TSignal>()) {
            binder.Bind<TSignal>().ToSingleton();
        }
        return *binder.GetInstance<TSignal>();
    }
};

}  // namespace quarry
