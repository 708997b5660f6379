#pragma once

#include <string>

#include "engine/log/ILogSink.hpp"
#include "engine/log/LogSinkAttachment.hpp"

namespace engine {

/// Writes "[LEVEL] Sender => message" lines to stderr while it is alive (attached to the log for its lifetime).
/// Line breaks inside a message are written as "\n" so that every entry stays one line; the message is otherwise
/// untouched (no trimming).
class StderrLogSink final : public ILogSink {
public:
    void Write(const LogEntry& entry) override;

    /// The single line written for an entry, without the trailing newline.
    [[nodiscard]] static std::string Format(const LogEntry& entry);
    /// Writes the entry's line to stderr without any sink attached (the log's fallback before start-up).
    static void Print(const LogEntry& entry);

private:
    LogSinkAttachment attachment{*this};
};

}  // namespace engine
