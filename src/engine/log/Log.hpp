#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/log/ILogSink.hpp"

namespace engine {

/// The process-wide log. Entries go to every attached sink, in the order the sinks were added.
/// With no sink attached, entries go to stderr so that nothing is lost before start-up attaches its sinks.
class Log {
public:
    static void Info(std::string_view sender, std::string_view message);
    static void Warning(std::string_view sender, std::string_view message);
    static void Error(std::string_view sender, std::string_view message);
    static void Write(LogLevel level, std::string_view sender, std::string_view message);

    /// Warning: the sink must stay alive until it is removed; a `LogSinkAttachment` pairs the two by scope.
    static void AddSink(ILogSink& sink);
    static void RemoveSink(ILogSink& sink);

private:
    static std::vector<ILogSink*>& Sinks();
};

}  // namespace engine
