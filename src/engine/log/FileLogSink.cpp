#include "engine/log/FileLogSink.hpp"

#include "engine/log/StderrLogSink.hpp"

namespace engine {

FileLogSink::FileLogSink(const std::filesystem::path& path) : file(std::fopen(path.c_str(), "a")) {}

void FileLogSink::Write(const LogEntry& entry) {
    if (!file) {
        return;
    }
    const std::string line = StderrLogSink::Format(entry) + "\n";
    std::fwrite(line.data(), 1, line.size(), file.get());
    std::fflush(file.get());
}

}  // namespace engine
