#pragma once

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
    void Close();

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
    /// The result of the last call that failed on this connection.
    [[nodiscard]] SqliteResult LastResult() const;

private:
    SqliteDb db;
};

}  // namespace engine
