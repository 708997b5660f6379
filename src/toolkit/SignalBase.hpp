#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "engine/scene/Object.hpp"
#include "toolkit/Connection.hpp"
#include "toolkit/ListenerList.hpp"
#include "toolkit/Value.hpp"

namespace toolkit {

/// What every signal has whatever its arguments: base listeners (the command binders), which receive the signal
/// and its values, and the argument types. Signals are keys by address; a listener is a (object, member function)
/// pair, or a function with an id of its own.
/// Order of a dispatch: typed listeners in the order added, one-time listeners (then taken off), base listeners
/// in the order added, one-time base listeners (then taken off). A listener added during a dispatch is first
/// called by the next one; a listener removed during a dispatch is not called again in it.
class SignalBase : public virtual engine::Object {
public:
    using BaseListeners = ListenerList<SignalBase&, const std::vector<Value>&>;

    SignalBase();
    SignalBase(const SignalBase&) = delete;
    SignalBase& operator=(const SignalBase&) = delete;
    ~SignalBase() override;

    // --- Base listeners ---
    /// Adding a listener the signal already has does nothing and returns its connection.
    /// Warning: the object must outlive the listener (remove it, or keep a ScopedConnection in the object).
    template <typename T, typename M, typename... Params>
    Connection AddBaseListener(T* object, void (M::*method)(Params...)) {
        return AddMethod(baseListeners, object, method);
    }
    template <typename F>
    [[nodiscard]] Connection AddBaseListener(F&& function) {
        return AddFunction(baseListeners, std::forward<F>(function));
    }
    template <typename T, typename M, typename... Params>
    Connection AddOnceBaseListener(T* object, void (M::*method)(Params...)) {
        return AddMethod(onceBaseListeners, object, method);
    }
    template <typename F>
    Connection AddOnceBaseListener(F&& function) {
        return AddFunction(onceBaseListeners, std::forward<F>(function));
    }
    /// Takes (object, method) off both base listener lists.
    template <typename T, typename M, typename... Params>
    void RemoveBaseListener(T* object, void (M::*method)(Params...)) {
        RemoveMethod(baseListeners, object, method);
        RemoveMethod(onceBaseListeners, object, method);
    }

    // --- Values ---
    /// The value list this signal's dispatch in progress hands its base listeners, shared, so that a command can
    /// keep it as its `data`; null for any other list.
    [[nodiscard]] std::shared_ptr<const std::vector<Value>> ShareValues(const std::vector<Value>& values) const;

    // --- Description ---
    /// The argument types in order (the object type for a reference argument).
    /// Warning: known from the first dispatch that reaches a base listener on; empty before it.
    [[nodiscard]] std::span<const ValueType> ArgumentTypes() const {
        return describeArguments ? describeArguments() : std::span<const ValueType>{};
    }

protected:
    using ArgumentDescriber = std::span<const ValueType> (*)();
    void DescribeArgumentsWith(ArgumentDescriber describer) { describeArguments = describer; }

    /// Counts nested dispatches; the outermost one compacts the listener lists when it ends, also by an exception.
    class DispatchScope {
    public:
        explicit DispatchScope(SignalBase& signal);
        DispatchScope(const DispatchScope&) = delete;
        DispatchScope& operator=(const DispatchScope&) = delete;
        ~DispatchScope();

    private:
        SignalBase& signal;
    };

    /// The value list of one dispatch for the base listeners. A list that nobody keeps once the dispatch ends
    /// is emptied and serves the next dispatch, so that dispatching allocates no list in steady state; a kept one
    /// is left to its holders.
    class DispatchValues {
    public:
        explicit DispatchValues(SignalBase& signal);
        DispatchValues(const DispatchValues&) = delete;
        DispatchValues& operator=(const DispatchValues&) = delete;
        ~DispatchValues();

        [[nodiscard]] std::vector<Value>& List() { return *values; }

    private:
        SignalBase& signal;
        std::shared_ptr<std::vector<Value>> values;
        const std::shared_ptr<std::vector<Value>>* outer;
    };

    template <typename List, typename T, typename M, typename... Params>
    Connection AddMethod(List& list, T* object, void (M::*method)(Params...)) {
        static_assert(std::is_base_of_v<M, T>, "the method must belong to the object's class");
        const void* address = static_cast<M*>(object);
        const MethodKey key = MethodKeyOf(method);
        if (const ListenerId existing = list.Find(address, key)) {
            return MakeConnection(existing);
        }
        const ListenerId id = NextId();
        list.AddMethod(id, address, key, &List::template InvokeMethod<M, Params...>);
        return MakeConnection(id);
    }
    template <typename List, typename F>
    Connection AddFunction(List& list, F&& function) {
        const ListenerId id = NextId();
        list.AddFunction(id, std::forward<F>(function));
        return MakeConnection(id);
    }
    template <typename List, typename T, typename M, typename... Params>
    void RemoveMethod(List& list, T* object, void (M::*method)(Params...)) {
        if (const ListenerId id = list.Find(static_cast<M*>(object), MethodKeyOf(method))) {
            list.Remove(id, IsDispatching());
        }
    }

    void CallBaseListeners(std::size_t count, std::size_t onceCount, const std::vector<Value>& values);
    [[nodiscard]] bool IsDispatching() const { return dispatchDepth > 0; }

    /// The typed lists of the derived signal.
    virtual bool RemoveTypedListener(ListenerId id) = 0;
    [[nodiscard]] virtual bool HasTypedListener(ListenerId id) const = 0;
    virtual void CompactTypedListeners() = 0;

    BaseListeners baseListeners;
    BaseListeners onceBaseListeners;

private:
    friend class Connection;

    [[nodiscard]] ListenerId NextId() { return ++lastId; }
    [[nodiscard]] Connection MakeConnection(ListenerId id);
    bool RemoveListener(ListenerId id);
    [[nodiscard]] bool HasListener(ListenerId id) const;

    /// Expires with the signal, so that connections know when it is gone.
    std::shared_ptr<void> alive;
    /// The emptied list of the last dispatch nobody kept, for the next one.
    std::shared_ptr<std::vector<Value>> spareValues;
    /// The list of the innermost dispatch in progress.
    const std::shared_ptr<std::vector<Value>>* currentValues = nullptr;
    ListenerId lastId = 0;
    int dispatchDepth = 0;
    ArgumentDescriber describeArguments = nullptr;
};

}  // namespace toolkit
