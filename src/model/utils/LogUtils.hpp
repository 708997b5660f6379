/*
 * Builds log lines for any sender object. The three public methods differ only in the level they
 * hand to the private `Write`, which takes the sender's name from `engine::TypeNameOf` and passes
 * the line on to `engine::Log`.
 */
#pragma once

#include <string_view>
#include <type_traits>

#include "engine/log/Log.hpp"
#include "engine/scene/TypeName.hpp"

namespace quarry {

/// The game's log lines, "Sender => message", the sender named by its dynamic type without namespaces.
class LogUtils {
public:
    LogUtils() = delete;

    template <typename TSender>
    static void Log(const TSender& sender, std::string_view message) {
        Write(engine::LogLevel::Info, sender, message);
    }

    template <typename TSender>
    static void LogWarning(const TSender& sender, std::string_view message) {
        Write(engine::LogLevel::Warning, sender, message);
    }

    template <typename TSender>
    static void LogError(const TSender& sender, std::string_view message) {
        Write(engine::LogLevel::Error, sender, message);
    }

private:
    template <typename TSender>
    static void Write(engine::LogLevel level, const TSender& sender, std::string_view message) {
        // A pointer would also bind to `const TSender&`, with `TSender` deduced as the pointer
        // type, so `Log(this, ...)` is stopped at compile time.
        static_assert(!std::is_pointer_v<TSender>, "pass the sender itself (*this), not a pointer to it");
        engine::Log::Write(level, engine::TypeNameOf(sender), message);
    }
};

}  // namespace quarry
