#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "framework/command/IMVCCommand.hpp"
#include "framework/command/MVCCommandBody.hpp"
#include "toolkit/InjectionBinder.hpp"
#include "toolkit/Injector.hpp"
#include "toolkit/Value.hpp"

namespace quarry {

/// The base of every command: `MVCCommand<>` has an `Execute()` without parameters; `MVCCommand<T1>` up to
/// `MVCCommand<T1, T2, T3, T4>` have an `Execute` whose parameters are the values the previous command of a
/// sequence released, by position (a derived object reaches an interface parameter, a number a wider number
/// parameter).
/// A command implements `Execute` only: `class SaveCommand : public MVCCommand<> { void Execute() override; };`
template <typename... TExecute>
class MVCCommand : public MVCCommandBody, public IMVCCommand<TExecute...> {
    static_assert(sizeof...(TExecute) <= 4, "a command's Execute takes at most four values");

public:
    void Inject(toolkit::Injector& injector) override {
        MVCCommandBody::Inject(injector);
        injector.Get(_injectionBinder);
    }

    [[nodiscard]] std::span<const toolkit::ValueType> GetGenericArguments() const override {
        static const std::array<toolkit::ValueType, sizeof...(TExecute)> types{toolkit::ValueType::Of<TExecute>()...};
        return types;
    }

    void ExecuteWith(const SequenceData& sequenceData) final {
        ExpectValueCount(sequenceData, sizeof...(TExecute));
        ExecuteAt(*sequenceData, std::index_sequence_for<TExecute...>{});
    }

protected:
    std::shared_ptr<toolkit::InjectionBinder> _injectionBinder;

private:
    template <std::size_t... I>
    void ExecuteAt(const std::vector<toolkit::Value>& values, std::index_sequence<I...> /*positions*/) {
        EnterExecute(values[I].template As<TExecute>()...);
    }
    // The values are read before this call: a value that does not fit never counts as an error of Execute.
    void EnterExecute(TExecute... values) {
        MarkExecuteEntered();
        this->Execute(std::move(values)...);
    }
};

/// The form without `Execute` parameters: handed-on values are ignored.
template <>
class MVCCommand<> : public MVCCommandBody, public IMVCCommand<> {
public:
    void Inject(toolkit::Injector& injector) override {
        MVCCommandBody::Inject(injector);
        injector.Get(injectionBinder);
    }

    [[nodiscard]] std::span<const toolkit::ValueType> GetGenericArguments() const override { return {}; }

    void ExecuteWith(const SequenceData& /*sequenceData*/) final {
        MarkExecuteEntered();
        Execute();
    }

protected:
    std::shared_ptr<toolkit::InjectionBinder> injectionBinder;
};

}  // namespace quarry
