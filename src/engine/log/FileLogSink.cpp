/*
 * Appends log entries to a file as timestamped lines, after moving an existing file aside. If the
 * file cannot be opened, the sink stays attached and drops what it is given.
 */
#include "engine/log/FileLogSink.hpp"

#include <cassert>
#include <string>
#include <system_error>
#include <utility>

#include "engine/log/StderrLogSink.hpp"
#include "engine/time/Clock.hpp"

namespace engine {

namespace {

std::FILE* OpenAfresh(const std::filesystem::path& path) {
    std::error_code error;
    // The error_code overloads report failure without throwing, so a failed check or move still
    // leads on to opening the file.
    if (std::filesystem::exists(path, error)) {
        std::filesystem::rename(path, std::filesystem::path(path.string() + ".1"), error);
    }
    // Appending keeps the earlier run's lines should the move have failed.
    return std::fopen(path.c_str(), "a");
}

}  // namespace

FileLogSink::FileLogSink(const std::filesystem::path& path, std::shared_ptr<const IWallClock> clock)
    : clock(std::move(clock)), file(OpenAfresh(path)) {
    // The parameter of the same name has been moved from, hence the explicit member.
    assert(this->clock && "the log file needs a clock for its timestamps");
}

void FileLogSink::Write(const LogEntry& entry) {
    if (!file) {
        return;
    }
    const std::string frame = frameClock ? "frame " + std::to_string(frameClock->FrameCount()) + " " : "";
    const std::string line = clock->Now().ToText() + " " + frame + StderrLogSink::Format(entry) + "\n";
    std::fwrite(line.data(), 1, line.size(), file.get());
    // Flushed per entry, so lines already written survive a crash of the process.
    std::fflush(file.get());
}

}  // namespace engine
