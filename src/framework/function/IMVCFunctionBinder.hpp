#pragma once

#include <memory>
#include <type_traits>

#include "engine/scene/Object.hpp"
#include "toolkit/IInjectable.hpp"

namespace quarry {

/// A function class whose function interface (`IMVCFunction` or `IMVCVoidFunction`) gives `TReturn`.
template <typename TCommand, typename TReturn>
concept FunctionReturning = std::is_base_of_v<typename TCommand::FunctionInterface, TCommand> &&
    std::is_same_v<typename TCommand::FunctionInterface::ReturnType, TReturn> &&
    std::is_default_constructible_v<TCommand> && !std::is_abstract_v<TCommand>;

/// Runs function objects: each `Run` makes a new `TCommand`, injects it, calls its `Execute` with the arguments
/// in order and drops it. One function binder serves every context and injects from the bindings of the context
/// that made it (its own first, then the shared ones), whichever context's code runs a function.
/// `const double gold = functions->Run<double, GetEarnableEarningFunction>(station);`
/// Warning: errors of injection or of `Execute` leave `Run` unchanged; nothing is caught.
class IMVCFunctionBinder : public virtual engine::Object {
public:
    template <typename TReturn, typename TCommand, typename... TParams>
    requires(!std::is_void_v<TReturn> && FunctionReturning<TCommand, TReturn>) TReturn Run(TParams... params) {
        const auto function = Prepare<TCommand>();
        return static_cast<typename TCommand::FunctionInterface&>(*function).Execute(std::move(params)...);
    }

    template <typename TCommand, typename... TParams>
    requires FunctionReturning<TCommand, void>
    void Run(TParams... params) {
        const auto function = Prepare<TCommand>();
        static_cast<typename TCommand::FunctionInterface&>(*function).Execute(std::move(params)...);
    }

protected:
    /// Fills the function's members and runs its PostConstruct.
    virtual void InjectFunction(toolkit::IInjectable& function) = 0;

private:
    template <typename TCommand>
    std::shared_ptr<TCommand> Prepare() {
        auto function = std::make_shared<TCommand>();
        InjectFunction(*function);
        return function;
    }
};

}  // namespace quarry
