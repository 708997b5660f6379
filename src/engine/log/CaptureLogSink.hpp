#pragma once

#include <string_view>
#include <vector>

#include "engine/log/ILogSink.hpp"
#include "engine/log/LogSinkAttachment.hpp"

namespace engine {

/// Keeps every entry written while it is alive; tests read them back. Attached to the log for its lifetime.
class CaptureLogSink final : public ILogSink {
public:
    void Write(const LogEntry& entry) override;

    [[nodiscard]] const std::vector<LogEntry>& Entries() const { return entries; }
    /// Whether some entry of the level has exactly this "Sender => message" line.
    [[nodiscard]] bool HasLine(LogLevel level, std::string_view line) const;
    /// Whether some entry's line contains the text.
    [[nodiscard]] bool Contains(std::string_view text) const;
    [[nodiscard]] std::size_t CountOf(LogLevel level) const;
    void Clear() { entries.clear(); }

private:
    std::vector<LogEntry> entries;
    LogSinkAttachment attachment{*this};
};

}  // namespace engine
