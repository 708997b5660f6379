#pragma once

#include "engine/log/ILogSink.hpp"

namespace engine {

/// Attaches a sink to the log for as long as it lives. A sink holds one as its last member: it is attached once
/// the rest of it is built and detached before the rest of it is torn down, on every way out of its scope.
class LogSinkAttachment final {
public:
    explicit LogSinkAttachment(ILogSink& sink);
    ~LogSinkAttachment();
    LogSinkAttachment(const LogSinkAttachment&) = delete;
    LogSinkAttachment& operator=(const LogSinkAttachment&) = delete;

private:
    ILogSink& sink;
};

}  // namespace engine
