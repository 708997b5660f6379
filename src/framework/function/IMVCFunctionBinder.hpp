#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "engine/scene/Object.hpp"
#include "framework/function/IMVCFunction.hpp"
#include "toolkit/IInjectable.hpp"
#include "toolkit/Value.hpp"

namespace quarry {

/// A function class whose function interface (`IMVCFunction` or `IMVCVoidFunction`) gives `TReturn`.
template <typename TCommand, typename TReturn>
concept FunctionReturning = std::is_base_of_v<typename TCommand::FunctionInterface, TCommand> &&
    std::is_same_v<typename TCommand::FunctionInterface::ReturnType, TReturn> &&
    std::is_default_constructible_v<TCommand> && !std::is_abstract_v<TCommand>;

/// Runs function objects: each `Run` makes a new `TCommand`, injects it, calls its `Execute` with the arguments
/// in order and drops it. One function binder serves every context and injects from the bindings of the context
/// that made it (its own first, then the shared ones), whichever context's code runs a function.
/// Arguments reach the parameters as handed-on values do (`toolkit::Value::Convert`): a number only as a number
/// type that holds every value of its own (an int reaches a double parameter, a double never a float one).
/// `const double gold = functions->Run<double, GetEarnableEarningFunction>(station);`
/// Warning: throws ValueException (Narrowing, TypeMismatch) for an argument that would lose its value; errors of
/// injection or of `Execute` leave `Run` unchanged; nothing is caught.
class IMVCFunctionBinder : public virtual engine::Object {
public:
    template <typename TReturn, typename TCommand, typename... TParams>
    requires(!std::is_void_v<TReturn> && FunctionReturning<TCommand, TReturn>) TReturn Run(TParams... params) {
        const auto function = Prepare<TCommand>();
        return Call(static_cast<typename TCommand::FunctionInterface&>(*function), std::move(params)...);
    }

    template <typename TCommand, typename... TParams>
    requires FunctionReturning<TCommand, void>
    void Run(TParams... params) {
        const auto function = Prepare<TCommand>();
        Call(static_cast<typename TCommand::FunctionInterface&>(*function), std::move(params)...);
    }

protected:
    /// Fills the function's members and runs its PostConstruct.
    virtual void InjectFunction(toolkit::IInjectable& function) = 0;

private:
    template <typename TReturn, typename... TExecute, typename... TParams>
    static TReturn Call(IMVCFunction<TReturn, TExecute...>& function, TParams&&... params) {
        static_assert(sizeof...(TExecute) == sizeof...(TParams), "Run takes as many arguments as Execute");
        return function.Execute(toolkit::Value::Convert<TExecute>(std::forward<TParams>(params))...);
    }

    template <typename TCommand>
    std::shared_ptr<TCommand> Prepare() {
        auto function = std::make_shared<TCommand>();
        InjectFunction(*function);
        return function;
    }
};

}  // namespace quarry
