#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>

#include "engine/log/ILogSink.hpp"
#include "engine/log/LogSinkAttachment.hpp"
#include "engine/time/IWallClock.hpp"

namespace engine {

/// Writes the stderr sink's lines to a file (the data folder's log) while it is alive (attached to the log for its
/// lifetime), each after the local time it was written at: "2026-01-02T03:04:05 [INFO] Sender => message".
/// Every sink starts the file afresh: the file an earlier run left is moved to "<file>.1", replacing the one there.
class FileLogSink final : public ILogSink {
public:
    /// Opens the file; `IsOpen()` tells whether that worked.
    FileLogSink(const std::filesystem::path& path, std::shared_ptr<const IWallClock> clock);

    [[nodiscard]] bool IsOpen() const { return file != nullptr; }
    void Write(const LogEntry& entry) override;

private:
    struct FileClose {
        void operator()(std::FILE* f) const noexcept { std::fclose(f); }
    };
    std::shared_ptr<const IWallClock> clock;
    std::unique_ptr<std::FILE, FileClose> file;
    LogSinkAttachment attachment{*this};
};

}  // namespace engine
