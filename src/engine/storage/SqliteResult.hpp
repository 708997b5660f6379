#pragma once

#include <string>

namespace engine {

/// The outcome of one SQLite call: its (extended) result code and, on failure, a readable reason.
struct SqliteResult {
    int code = 0;
    std::string message;

    [[nodiscard]] bool IsOk() const;
    /// Whether the file is damaged or not a database at all, as opposed to merely unavailable.
    [[nodiscard]] bool IsCorruption() const;
    /// Whether another connection held the file longer than this one would wait.
    [[nodiscard]] bool IsBusy() const;
    /// Whether the file may be read but not written.
    [[nodiscard]] bool IsReadOnly() const;
};

}  // namespace engine
