#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "engine/log/Log.hpp"

namespace quarry {

/// Calls game code that the frame must outlive: an exception becomes one error line
/// "<sender> => Exception in <what>: <reason>" and the caller goes on. Costs nothing while nothing throws.
template <typename F>
void CallContained(std::string_view sender, std::string_view what, F&& function) {
    try {
        std::forward<F>(function)();
    } catch (const std::exception& error) {
        engine::Log::Error(sender, "Exception in " + std::string(what) + ": " + error.what());
    } catch (...) {
        engine::Log::Error(sender, "Exception of an unknown type in " + std::string(what));
    }
}

}  // namespace quarry
