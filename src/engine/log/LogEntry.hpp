#pragma once

#include <cstdint>
#include <string>

namespace engine {

enum class LogLevel : std::uint8_t { Info = 0, Warning = 1, Error = 2 };

/// One entry of the log: who wrote it and what it says.
struct LogEntry {
    LogLevel level = LogLevel::Info;
    std::string sender;
    std::string message;

    /// "Sender => message", or the bare message when there is no sender.
    [[nodiscard]] std::string Line() const;
};

[[nodiscard]] const char* LevelTag(LogLevel level);

}  // namespace engine
