#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/analytics/IAnalyticsSink.hpp"

namespace engine {

/// Appends each event to a file as one JSON line, flushed at once, so that people and tools can follow a run:
/// `{"frame":812,"event":"merge","params":[{"key":"level_id","type":"int","value":1}, ...]}`.
/// A value is written with its kind ("int", "double", "bool", "string", or "enum" with "enum" and "member" beside
/// the number); doubles in shortest round-trip form, a non-finite one as null.
/// A file that cannot be opened or written gives one error line; every later event is dropped.
class AnalyticsFileSink final : public IAnalyticsSink {
public:
    static constexpr const char* kDefaultFileName = "analytics.jsonl";

    explicit AnalyticsFileSink(std::filesystem::path path);

    [[nodiscard]] bool IsOpen() const { return file != nullptr; }
    void Write(const AnalyticsEvent& event) override;

    /// The event's line, without its line break.
    [[nodiscard]] static std::string FormatLine(const AnalyticsEvent& event);

private:
    struct FileClose {
        void operator()(std::FILE* f) const noexcept { std::fclose(f); }
    };
    void GiveUp(const std::string& what, int error);

    std::filesystem::path path;
    std::unique_ptr<std::FILE, FileClose> file;
};

}  // namespace engine
