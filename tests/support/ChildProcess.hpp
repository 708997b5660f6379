#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "support/TempFolder.hpp"

namespace support {

enum class ChildOutput : std::uint8_t { Caught = 0, FullDisk = 1, Closed = 2 };

struct ChildOptions {
    ChildOutput output = ChildOutput::Caught;
    /// Runs the child as the unprivileged user "nobody" when the tests run as root, so that file permissions hold
    /// for it.
    bool isUnprivileged = false;
    /// "NAME=value" entries that replace or add to the environment handed down.
    std::vector<std::string> environment;
};

struct ChildOutcome {
    /// The exit code, or 128 + N for a child ended by signal N (as a shell reports it).
    int exitCode = -1;
    std::string out;
    std::string err;
};

/// A program run as a child process the way a shell runs it: stdin from /dev/null, stdout and stderr caught in files
/// (or stdout onto a full disk, or closed). A child still running at the end is killed.
class ChildProcess {
public:
    ChildProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                 const ChildOptions& options);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    /// Starts the program and waits for its end.
    [[nodiscard]] static ChildOutcome Run(const std::filesystem::path& program,
                                          const std::vector<std::string>& arguments, const ChildOptions& options = {});

    void Signal(int number) const;
    /// Whether the child wrote the text to stderr within the time (it is polled, not timed).
    [[nodiscard]] bool WaitForError(std::string_view text, std::chrono::seconds patience) const;
    [[nodiscard]] ChildOutcome Wait();

private:
    [[nodiscard]] bool HasEnded() const;
    [[nodiscard]] std::string ReadCaught(std::string_view name) const;

    TempFolder folder;
    pid_t pid = -1;
};

}  // namespace support
