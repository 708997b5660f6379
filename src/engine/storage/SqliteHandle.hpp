#pragma once

#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

struct SqliteClose {
    void operator()(sqlite3* db) const noexcept;
};

struct SqliteFinalize {
    void operator()(sqlite3_stmt* statement) const noexcept;
};

/// An open SQLite connection; closing it is the deleter's job on every path.
using SqliteDb = std::unique_ptr<sqlite3, SqliteClose>;
/// A prepared SQLite statement, finalised by its deleter.
using SqliteStmt = std::unique_ptr<sqlite3_stmt, SqliteFinalize>;

}  // namespace engine
