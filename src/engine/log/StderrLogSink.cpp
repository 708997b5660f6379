/*
 * Formats an entry as a single line and writes it to stderr; Print is static so the log can use it
 * without a sink.
 */
#include "engine/log/StderrLogSink.hpp"

#include <cstdio>

namespace engine {

std::string StderrLogSink::Format(const LogEntry& entry) {
    std::string line = "[";
    line += LevelTag(entry.level);
    line += "] ";
    // A line feed becomes a backslash and an n. Backslashes already in the message are not
    // doubled, so the result cannot be decoded unambiguously.
    for (char c : entry.Line()) {
        if (c == '\n') {
            line += "\\n";
        } else if (c == '\r') {
            line += "\\r";
        } else {
            line.push_back(c);
        }
    }
    return line;
}

void StderrLogSink::Write(const LogEntry& entry) {
    Print(entry);
}

void StderrLogSink::Print(const LogEntry& entry) {
    const std::string line = Format(entry) + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace engine
