#pragma once

#include <string>

#include "engine/log/ILogSink.hpp"

namespace engine {

/// Writes "[LEVEL] Sender => message" lines to stderr. Line breaks inside a message are written as "\n" so that
/// every entry stays one line; the message is otherwise untouched (no trimming).
class StderrLogSink final : public ILogSink {
public:
    void Write(const LogEntry& entry) override;

    /// The single line written for an entry, without the trailing newline.
    [[nodiscard]] static std::string Format(const LogEntry& entry);
};

}  // namespace engine
