#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace engine {

/// What the exception being handled says: its message, or "an exception of an unknown type".
/// Warning: call it only inside a catch handler.
[[nodiscard]] std::string DescribeCurrentException();

/// Writes the error line of the exception being handled: "<sender> => Exception in <what>: <reason>".
/// Warning: call it only inside a catch handler. Out of line, so that the calls `CallContained` guards stay as small as
/// unguarded ones.
[[gnu::cold]] void LogContainedException(std::string_view sender, std::string_view what);

/// Calls game code that the frame must outlive: an exception becomes one error line and the caller goes on.
/// Costs nothing while nothing throws. False when the call threw.
template <typename F>
bool CallContained(std::string_view sender, std::string_view what, F&& function) {
    try {
        std::forward<F>(function)();
        return true;
    } catch (...) {
        LogContainedException(sender, what);
        return false;
    }
}

}  // namespace engine
