/*
 * Stores a copy of each entry it is handed and answers queries by scanning them linearly,
 * comparing against the text that Line() builds.
 */
#include "engine/log/CaptureLogSink.hpp"

#include <algorithm>

namespace engine {

void CaptureLogSink::Write(const LogEntry& entry) {
    entries.push_back(entry);
}

bool CaptureLogSink::HasLine(LogLevel level, std::string_view line) const {
    // An entry without a sender has to be matched by its bare message.
    return std::any_of(entries.begin(), entries.end(),
                       [&](const LogEntry& e) { return e.level == level && e.Line() == line; });
}

bool CaptureLogSink::Contains(std::string_view text) const {
    // An empty text matches as soon as one entry exists.
    return std::any_of(entries.begin(), entries.end(),
                       [&](const LogEntry& e) { return e.Line().find(text) != std::string::npos; });
}

std::size_t CaptureLogSink::CountOf(LogLevel level) const {
    return static_cast<std::size_t>(
        std::count_if(entries.begin(), entries.end(), [&](const LogEntry& e) { return e.level == level; }));
}

}  // namespace engine
