#pragma once

#include <string_view>
#include <utility>

namespace quarry {

/// Writes the error line of the exception being handled: "<sender> => Exception in <what>: <reason>".
/// Warning: call it only inside a catch handler. Out of line, so that the calls `CallContained` guards stay as small as
/// unguarded ones.
[[gnu::cold]] void LogContainedException(std::string_view sender, std::string_view what);

/// Calls game code that the frame must outlive: an exception becomes one error line and the caller goes on.
/// Costs nothing while nothing throws.
template <typename F>
void CallContained(std::string_view sender, std::string_view what, F&& function) {
    try {
        std::forward<F>(function)();
    } catch (...) {
        LogContainedException(sender, what);
    }
}

}  // namespace quarry
