#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>

#include "engine/log/ILogSink.hpp"
#include "engine/log/LogSinkAttachment.hpp"
#include "engine/time/IWallClock.hpp"

namespace engine {

class Clock;

/// Writes the stderr sink's lines to a file (the data folder's log) while it is alive (attached to the log for its
/// lifetime), each after the local time it was written at: "2026-01-02T03:04:05 [INFO] Sender => message"; while a
/// frame clock is set, the time is followed by the frame the line was written in: "... frame 120 [INFO] ...".
/// Every sink starts the file afresh: the file an earlier run left is moved to "<file>.1", replacing the one there.
class FileLogSink final : public ILogSink {
public:
    /// Opens the file; `IsOpen()` tells whether that worked.
    FileLogSink(const std::filesystem::path& path, std::shared_ptr<const IWallClock> clock);

    [[nodiscard]] bool IsOpen() const { return file != nullptr; }
    void Write(const LogEntry& entry) override;
    /// The clock whose frame count each line carries; null for none.
    /// Warning: the clock must outlive the sink, or be unset before it goes.
    void SetFrameClock(const Clock* frames) { frameClock = frames; }

private:
    struct FileClose {
        void operator()(std::FILE* f) const noexcept { std::fclose(f); }
    };
    std::shared_ptr<const IWallClock> clock;
    const Clock* frameClock = nullptr;
    std::unique_ptr<std::FILE, FileClose> file;
    LogSinkAttachment attachment{*this};
};

}  // namespace engine
