#include "engine/storage/SqliteConnection.hpp"

#include <sqlite3.h>

namespace engine {

SqliteResult SqliteConnection::Open(const std::string& path) {
    sqlite3* raw = nullptr;
    const int code = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // sqlite3_open_v2 may hand back a handle even when it fails; owning it at once closes it on every path.
    db.reset(raw);
    if (code != SQLITE_OK) {
        SqliteResult failure{code, db ? sqlite3_errmsg(db.get()) : sqlite3_errstr(code)};
        db.reset();
        return failure;
    }
    sqlite3_extended_result_codes(db.get(), 1);
    return {};
}

void SqliteConnection::Close() {
    db.reset();
}

bool SqliteConnection::IsReadOnly() const {
    return db && sqlite3_db_readonly(db.get(), "main") == 1;
}

bool SqliteConnection::IsInTransaction() const {
    return db && sqlite3_get_autocommit(db.get()) == 0;
}

void SqliteConnection::SetBusyTimeout(int milliseconds) {
    if (db) {
        sqlite3_busy_timeout(db.get(), milliseconds);
    }
}

SqliteStatement SqliteConnection::Prepare(std::string_view sql) {
    if (!db) {
        return {};
    }
    sqlite3_stmt* raw = nullptr;
    sqlite3_prepare_v2(db.get(), sql.data(), static_cast<int>(sql.size()), &raw, nullptr);
    return SqliteStatement(SqliteStmt(raw));
}

SqliteResult SqliteConnection::Execute(std::string_view sql) {
    SqliteStatement statement = Prepare(sql);
    if (!statement.IsValid()) {
        return LastResult();
    }
    SqliteStep step = statement.Step();
    while (step == SqliteStep::Row) {
        step = statement.Step();
    }
    return step == SqliteStep::Done ? SqliteResult{} : LastResult();
}

SqliteResult SqliteConnection::LastResult() const {
    if (!db) {
        return {SQLITE_MISUSE, "the database is not open"};
    }
    return {sqlite3_extended_errcode(db.get()), sqlite3_errmsg(db.get())};
}

}  // namespace engine
