#pragma once

#include "engine/log/LogEntry.hpp"

namespace engine {

/// Where log entries go: the terminal, a file, a test's capture.
class ILogSink {
public:
    virtual ~ILogSink() = default;
    virtual void Write(const LogEntry& entry) = 0;
};

}  // namespace engine
