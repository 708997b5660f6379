/*
 * Builds one LogEntry per call and hands it to the attached sinks in turn, or to stderr when there
 * are none. The sink list holds plain pointers and owns nothing. It has no lock, so logging and
 * attaching must not run concurrently on several threads.
 */
#include "engine/log/Log.hpp"

#include <algorithm>

#include "engine/log/StderrLogSink.hpp"

namespace engine {

void Log::Info(std::string_view sender, std::string_view message) {
    Write(LogLevel::Info, sender, message);
}

void Log::Warning(std::string_view sender, std::string_view message) {
    Write(LogLevel::Warning, sender, message);
}

void Log::Error(std::string_view sender, std::string_view message) {
    Write(LogLevel::Error, sender, message);
}

void Log::Write(LogLevel level, std::string_view sender, std::string_view message) {
    const LogEntry entry{level, std::string(sender), std::string(message)};
    auto& sinks = Sinks();
    if (sinks.empty()) {
        StderrLogSink::Print(entry);
        return;
    }
    // A sink may log while writing; a copy keeps the walk valid if it also adds or removes sinks.
    const std::vector<ILogSink*> current = sinks;
    // A sink added during this walk gets its first entry from the next write.
    for (ILogSink* sink : current) {
        sink->Write(entry);
    }
}

void Log::AddSink(ILogSink& sink) {
    auto& sinks = Sinks();
    // Adding a sink twice keeps one registration, so a single RemoveSink detaches it.
    if (std::find(sinks.begin(), sinks.end(), &sink) == sinks.end()) {
        sinks.push_back(&sink);
    }
}

void Log::RemoveSink(ILogSink& sink) {
    auto& sinks = Sinks();
    sinks.erase(std::remove(sinks.begin(), sinks.end(), &sink), sinks.end());
}

// Built on first use, so sinks can attach even during static initialisation.
std::vector<ILogSink*>& Log::Sinks() {
    static std::vector<ILogSink*> sinks;
    return sinks;
}

}  // namespace engine
