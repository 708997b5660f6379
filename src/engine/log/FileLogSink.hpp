#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>

#include "engine/log/ILogSink.hpp"
#include "engine/log/LogSinkAttachment.hpp"

namespace engine {

/// Appends the same lines as the stderr sink to a file (the data folder's log) while it is alive (attached to the
/// log for its lifetime).
class FileLogSink final : public ILogSink {
public:
    /// Opens the file for appending; `IsOpen()` tells whether that worked.
    explicit FileLogSink(const std::filesystem::path& path);

    [[nodiscard]] bool IsOpen() const { return file != nullptr; }
    void Write(const LogEntry& entry) override;

private:
    struct FileClose {
        void operator()(std::FILE* f) const noexcept { std::fclose(f); }
    };
    std::unique_ptr<std::FILE, FileClose> file;
    LogSinkAttachment attachment{*this};
};

}  // namespace engine
