#pragma once

#include <tuple>
#include <vector>

#include "toolkit/ScopedConnection.hpp"
#include "toolkit/Signal.hpp"

namespace quarry::test {

/// Keeps the values of every dispatch of one signal, in the order the listener got them.
template <typename... A>
class SignalRecorder {
public:
    explicit SignalRecorder(toolkit::Signal<A...>& signal)
        : connection(signal.AddListener([this](const A&... values) { received.emplace_back(values...); })) {}

    std::vector<std::tuple<A...>> received;

private:
    toolkit::ScopedConnection connection;
};

/// Dispatches the values on the signal and tells whether a listener got exactly them, once and in that order.
template <typename... A>
[[nodiscard]] bool DeliversInOrder(toolkit::Signal<A...>& signal, const A&... values) {
    SignalRecorder<A...> recorder(signal);
    signal.Dispatch(values...);
    return recorder.received == std::vector<std::tuple<A...>>{std::tuple<A...>(values...)};
}

}  // namespace quarry::test
