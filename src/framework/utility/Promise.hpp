#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/log/Log.hpp"
#include "framework/utility/PromiseError.hpp"

namespace quarry {

template <typename T = void>
class Promise;

namespace detail {

template <typename T>
struct IsPromise : std::false_type {};
template <typename T>
struct IsPromise<Promise<T>> : std::true_type {
    using Value = T;
};

/// What `Then` hands back for a callback returning R: a promise of R, or the inner promise's kind when the
/// callback itself returns a promise.
template <typename R>
struct ThenResult {
    using type = Promise<R>;
};
template <typename U>
struct ThenResult<Promise<U>> {
    using type = Promise<U>;
};

/// What a `Then` callback returns when given the value of a `Promise<T>` (nothing for `Promise<void>`).
template <typename F, typename T>
struct CallbackResult {
    using type = std::invoke_result_t<F, const T&>;
};
template <typename F>
struct CallbackResult<F, void> {
    using type = std::invoke_result_t<F>;
};

}  // namespace detail

/// A result that arrives later: a web answer, a downloaded bundle. Copies share one state; the producer keeps one
/// copy to settle it, callers chain on theirs.
///
/// Rules:
/// - It settles once: the first `Resolve` or `Reject` wins, later ones change nothing and return false.
/// - A callback given to a pending promise never runs inside the call that gives it; it runs when the promise
///   settles, inside that `Resolve` or `Reject`, after the state is settled. A callback given to a settled
///   promise runs at once, inside `Then` or `Catch`.
/// - Order: callbacks run in the order they were given, whichever of `Then` and `Catch` gave them.
/// - `Then` hands back a new promise: resolved with the callback's result (when the callback returns a promise,
///   with that promise's outcome), rejected with this promise's error without calling the callback, or rejected
///   with the exception's text when the callback throws (one error line too). `Catch` hands back this promise.
/// - A callback that throws is contained: one error line, and the other callbacks still run.
/// `service->Request("amazon-auth_login").Then([] { ... }).Catch([](const PromiseError& e) { ... });`
template <typename T>
class Promise {
    using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

public:
    Promise() : state(std::make_shared<State>()) {}

    // --- Settling ---
    template <typename U = T>
    requires(std::is_void_v<U>) bool Resolve() { return Settle(Phase::Resolved, std::monostate{}, {}); }
    template <typename U = T>
    requires(!std::is_void_v<U>) bool Resolve(U value) { return Settle(Phase::Resolved, std::move(value), {}); }
    bool Reject(PromiseError error) { return Settle(Phase::Rejected, std::nullopt, std::move(error)); }
    bool Reject(std::string message) { return Reject(PromiseError{std::move(message)}); }

    // --- State ---
    [[nodiscard]] bool IsPending() const { return state->phase == Phase::Pending; }
    [[nodiscard]] bool IsResolved() const { return state->phase == Phase::Resolved; }
    [[nodiscard]] bool IsRejected() const { return state->phase == Phase::Rejected; }
    /// Warning: only once resolved.
    template <typename U = T>
    requires(!std::is_void_v<U>) [[nodiscard]] const U& Value() const { return *state->value; }
    /// Warning: only once rejected.
    [[nodiscard]] const PromiseError& Error() const { return state->error; }
    /// Whether both copies share one state.
    [[nodiscard]] bool IsSameAs(const Promise& other) const { return state == other.state; }

    // --- Chaining ---
    /// `onResolved` takes the value (nothing for `Promise<void>`).
    template <typename F>
    auto Then(F onResolved) {
        using R = typename detail::CallbackResult<F, T>::type;
        using Next = typename detail::ThenResult<R>::type;
        Next next;
        Whenever([self = state, next, onResolved = std::move(onResolved)]() mutable {
            if (self->phase == Phase::Rejected) {
                next.Reject(self->error);
                return;
            }
            try {
                Continue<R>(next, onResolved, *self);
            } catch (const std::exception& error) {
                LogThrow(error.what());
                next.Reject(error.what());
            } catch (...) {
                LogThrow("an exception of an unknown type");
                next.Reject("an exception of an unknown type");
            }
        });
        return next;
    }

    /// `onRejected` takes the `PromiseError`.
    template <typename F>
    Promise Catch(F onRejected) {
        Whenever([self = state, onRejected = std::move(onRejected)]() mutable {
            if (self->phase != Phase::Rejected) {
                return;
            }
            try {
                onRejected(std::as_const(self->error));
            } catch (const std::exception& error) {
                LogThrow(error.what());
            } catch (...) {
                LogThrow("an exception of an unknown type");
            }
        });
        return *this;
    }

private:
    template <typename>
    friend class Promise;

    enum class Phase : std::uint8_t { Pending = 0, Resolved = 1, Rejected = 2 };

    struct State {
        Phase phase = Phase::Pending;
        std::optional<Stored> value;
        PromiseError error;
        std::vector<std::function<void()>> waiting;
    };

    bool Settle(Phase phase, std::optional<Stored> value, PromiseError error) {
        if (state->phase != Phase::Pending) {
            return false;
        }
        state->phase = phase;
        state->value = std::move(value);
        state->error = std::move(error);
        // Taken out first: a callback that chains on this promise again runs at once, and the list is not
        // walked while it grows. Dropping it also breaks cycles through captured promises.
        const std::vector<std::function<void()>> callbacks = std::exchange(state->waiting, {});
        for (const auto& callback : callbacks) {
            callback();
        }
        return true;
    }

    void Whenever(std::function<void()> callback) {
        if (state->phase == Phase::Pending) {
            state->waiting.push_back(std::move(callback));
        } else {
            callback();
        }
    }

    template <typename R, typename Next, typename F>
    static void Continue(Next& next, F& onResolved, State& resolved) {
        if constexpr (detail::IsPromise<R>::value) {
            R inner = Call(onResolved, resolved);
            // Weak: the inner promise's own list holds this callback.
            inner.Whenever([weakInner = std::weak_ptr(inner.state), next]() mutable {
                if (const auto settled = weakInner.lock()) {
                    Follow(next, *settled);
                }
            });
        } else if constexpr (std::is_void_v<R>) {
            Call(onResolved, resolved);
            next.Resolve();
        } else {
            next.Resolve(Call(onResolved, resolved));
        }
    }

    template <typename F>
    static decltype(auto) Call(F& onResolved, State& resolved) {
        if constexpr (std::is_void_v<T>) {
            return onResolved();
        } else {
            return onResolved(std::as_const(*resolved.value));
        }
    }

    /// Settles `next` as the settled `inner` is.
    template <typename U, typename TInnerState>
    static void Follow(Promise<U>& next, const TInnerState& inner) {
        if (inner.phase == Promise<U>::Phase::Rejected) {
            next.Reject(inner.error);
        } else if constexpr (std::is_void_v<U>) {
            next.Resolve();
        } else {
            next.Resolve(*inner.value);
        }
    }

    static void LogThrow(const std::string& what) {
        engine::Log::Error("Promise", "Exception in a promise callback: " + what);
    }

    std::shared_ptr<State> state;
};

}  // namespace quarry
