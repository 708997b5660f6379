#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "toolkit/Connection.hpp"
#include "toolkit/ListenerList.hpp"
#include "toolkit/SignalBase.hpp"
#include "toolkit/Value.hpp"

namespace toolkit {

/// A typed signal of zero to four arguments. Listeners and order: see SignalBase.
/// A dispatch allocates nothing once the listener lists have their size: the value list for base listeners is
/// built only when the signal has some, into the list of an earlier dispatch that nobody kept. Repeated argument
/// types are allowed here (the command binder rejects them when such a signal reaches bound commands).
/// `holder->goldChanged.AddListener(this, &CoinView::OnGoldChanged); holder->goldChanged.Dispatch(12.5);`
template <typename... A>
class Signal final : public SignalBase {
    static_assert(sizeof...(A) <= 4, "a signal carries at most four arguments: put more into one value record");
    static_assert((!std::is_reference_v<A> && ...), "signal arguments are declared as plain types");

public:
    using Listeners = ListenerList<const A&...>;

    Signal() = default;

    // --- Listeners ---
    /// Adding a listener the signal already has does nothing and returns its connection.
    /// Warning: the object must outlive the listener (remove it, or keep a ScopedConnection in the object).
    template <typename T, typename M, typename... Params>
    Connection AddListener(T* object, void (M::*method)(Params...)) {
        return AddMethod(listeners, object, method);
    }
    /// Each call adds a new listener; the connection is the only way to take it off.
    template <typename F>
    [[nodiscard]] Connection AddListener(F&& function) {
        return AddFunction(listeners, std::forward<F>(function));
    }
    /// Called by the next dispatch only.
    template <typename T, typename M, typename... Params>
    Connection AddOnce(T* object, void (M::*method)(Params...)) {
        return AddMethod(onceListeners, object, method);
    }
    /// A one-time listener takes itself off, so its connection may be dropped.
    template <typename F>
    Connection AddOnce(F&& function) {
        return AddFunction(onceListeners, std::forward<F>(function));
    }
    /// Takes (object, method) off the typed and the one-time listeners.
    template <typename T, typename M, typename... Params>
    void RemoveListener(T* object, void (M::*method)(Params...)) {
        RemoveMethod(listeners, object, method);
        RemoveMethod(onceListeners, object, method);
    }

    // --- Dispatch ---
    /// Order: see SignalBase. An exception from a listener leaves the dispatch and reaches the caller.
    void Dispatch(const A&... args) {
        DispatchScope scope(*this);
        // The snapshot: listeners added from here on sit past these counts.
        const std::size_t typedCount = listeners.Size();
        const std::size_t onceCount = onceListeners.Size();
        const std::size_t baseCount = baseListeners.Size();
        const std::size_t onceBaseCount = onceBaseListeners.Size();
        listeners.CallFirst(typedCount, false, args...);
        onceListeners.CallFirst(onceCount, true, args...);
        if (baseCount + onceBaseCount > 0) {
            DescribeArgumentsWith(&DescribeArguments);
            DispatchValues values(*this);
            (values.List().emplace_back(args), ...);
            CallBaseListeners(baseCount, onceBaseCount, values.List());
        }
    }

private:
    // Instantiated only where Dispatch is, so a holder of signals over forward-declared record types can be
    // created and destroyed where those types are incomplete.
    static std::span<const ValueType> DescribeArguments() {
        static const std::array<ValueType, sizeof...(A)> types{ValueType::Of<A>()...};
        return types;
    }

    bool RemoveTypedListener(ListenerId id) override {
        return listeners.Remove(id, IsDispatching()) || onceListeners.Remove(id, IsDispatching());
    }
    [[nodiscard]] bool HasTypedListener(ListenerId id) const override {
        return listeners.Contains(id) || onceListeners.Contains(id);
    }
    void CompactTypedListeners() override {
        listeners.Compact();
        onceListeners.Compact();
    }

    Listeners listeners;
    Listeners onceListeners;
};

}  // namespace toolkit
