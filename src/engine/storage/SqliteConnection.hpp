#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/storage/SqliteHandle.hpp"
#include "engine/storage/SqliteResult.hpp"
#include "engine/storage/SqliteStatement.hpp"

namespace engine {

/// One SQLite connection, closed on every path. Move-only.
class SqliteConnection {
public:
    /// Opens the file read-write, creating it when missing; ":memory:" opens a private in-memory database.
    /// On failure the connection stays closed.
    [[nodiscard]] SqliteResult Open(const std::string& path);
    /// Opens an existing file for reading only. An immutable file is read without locks and without the
    /// write-ahead log's companion files, so nothing is created beside it; only a file whose log holds commits
    /// not yet in the file itself needs the ordinary read-only way, which may create them.
    [[nodiscard]] SqliteResult OpenForReading(const std::filesystem::path& path, bool isImmutable);
    void Close();
    /// The longest file path SQLite can open, in bytes.
    [[nodiscard]] static std::size_t MaxPathLength();

    [[nodiscard]] bool IsOpen() const { return db != nullptr; }
    /// Whether the file could only be opened for reading (write-protected by the system).
    [[nodiscard]] bool IsReadOnly() const;
    [[nodiscard]] bool IsInTransaction() const;
    /// How long a statement waits for another connection's lock before it fails as busy.
    void SetBusyTimeout(int milliseconds);

    /// An invalid statement when preparing fails; LastResult() tells why.
    [[nodiscard]] SqliteStatement Prepare(std::string_view sql);
    /// Prepares and runs one statement without parameters to its end, ignoring its rows.
    [[nodiscard]] SqliteResult Execute(std::string_view sql);
    /// Runs one statement without parameters and reads the first column of its first row (empty without rows).
    [[nodiscard]] SqliteResult QueryText(std::string_view sql, std::string& text);
    /// Replaces the whole content of the target's main database by a copy of this one's.
    [[nodiscard]] SqliteResult CopyInto(SqliteConnection& target);
    /// The result of the last call that failed on this connection.
    [[nodiscard]] SqliteResult LastResult() const;

private:
    [[nodiscard]] SqliteResult OpenWithFlags(const std::string& name, int flags);

    SqliteDb db;
};

}  // namespace engine
