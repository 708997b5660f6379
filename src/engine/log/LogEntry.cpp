/*
 * Supplies the text forms of an entry and its level that the sinks print and compare.
 */
#include "engine/log/LogEntry.hpp"

namespace engine {

std::string LogEntry::Line() const {
    if (sender.empty()) {
        return message;
    }
    return sender + " => " + message;
}

const char* LevelTag(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "INFO";
        case LogLevel::Warning:
            return "WARN";
        case LogLevel::Error:
            return "ERROR";
    }
    // Reached just for a value outside the enumerators.
    return "INFO";
}

}  // namespace engine
