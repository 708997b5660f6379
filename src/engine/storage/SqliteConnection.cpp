/*
 * Owns one SQLite handle and turns SQLite's C calls into SqliteResult and SqliteStatement values.
 * Both ways of opening meet in OpenWithFlags, which keeps a handle only when opening succeeded.
 * Execute and QueryText both go through Prepare, and read a failure back from the handle with
 * LastResult. That error state belongs to the connection, so it has to be read before another call
 * on the same handle replaces it.
 */
#include "engine/storage/SqliteConnection.hpp"

#include <sqlite3.h>

#include <cctype>

namespace engine {

namespace {

// A file URI of the path: every byte that is not plainly safe in a URI is percent-encoded.
std::string FileUri(const std::filesystem::path& path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (const char c : path.string()) {
        // isalnum is undefined for negative values, which a plain char of a non-ASCII byte can be.
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) != 0 || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            uri.push_back(c);
        } else {
            // The high four bits give the first digit and the low four the second: a space, 0x20,
            // becomes "%20". A '?' left as it is would end the path and start the URI's
            // parameters.
            uri += {'%', kHex[byte >> 4], kHex[byte & 0xf]};
        }
    }
    return uri;
}

}  // namespace

SqliteResult SqliteConnection::Open(const std::string& path) {
    return OpenWithFlags(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
}

SqliteResult SqliteConnection::OpenForReading(const std::filesystem::path& path, bool isImmutable) {
    // The path is made absolute before encoding. The parameter is added after it, so that its '?'
    // and '=' keep their meaning.
    const std::string uri = FileUri(std::filesystem::absolute(path)) + (isImmutable ? "?immutable=1" : "?mode=ro");
    return OpenWithFlags(uri, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
}

SqliteResult SqliteConnection::OpenWithFlags(const std::string& name, int flags) {
    sqlite3* raw = nullptr;
    const int code = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
    // sqlite3_open_v2 may hand back a handle even when it fails; owning it at once closes it on every path.
    db.reset(raw);
    if (code != SQLITE_OK) {
        // The message text belongs to the handle, so it is copied into the result before the reset
        // closes it. Without a handle only the code's general text is available.
        SqliteResult failure{code, db ? sqlite3_errmsg(db.get()) : sqlite3_errstr(code)};
        db.reset();
        return failure;
    }
    // From here on error codes may carry detail above their low byte, so compare them through
    // SqliteResult's methods and not directly with a primary code.
    sqlite3_extended_result_codes(db.get(), 1);
    return {};
}

void SqliteConnection::Close() {
    db.reset();
}

std::size_t SqliteConnection::MaxPathLength() {
    const sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
    return vfs != nullptr ? static_cast<std::size_t>(vfs->mxPathname) : 0;
}

bool SqliteConnection::IsReadOnly() const {
    return db && sqlite3_db_readonly(db.get(), "main") == 1;
}

bool SqliteConnection::IsInTransaction() const {
    // SQLite leaves autocommit mode at BEGIN and returns to it after COMMIT or ROLLBACK, including
    // a rollback it makes by itself after some errors.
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
    // The length is passed because a string_view need not end in a null character. On failure
    // SQLite sets raw to null, which makes the returned statement invalid.
    sqlite3_prepare_v2(db.get(), sql.data(), static_cast<int>(sql.size()), &raw, nullptr);
    return SqliteStatement(SqliteStmt(raw));
}

SqliteResult SqliteConnection::Execute(std::string_view sql) {
    SqliteStatement statement = Prepare(sql);
    if (!statement.IsValid()) {
        return LastResult();
    }
    SqliteStep step = statement.Step();
    // A statement that returns rows is finished only when stepping reports Done, so the rows are
    // stepped through and dropped.
    while (step == SqliteStep::Row) {
        step = statement.Step();
    }
    return step == SqliteStep::Done ? SqliteResult{} : LastResult();
}

SqliteResult SqliteConnection::QueryText(std::string_view sql, std::string& text) {
    SqliteStatement statement = Prepare(sql);
    if (!statement.IsValid()) {
        return LastResult();
    }
    const SqliteStep step = statement.Step();
    if (step == SqliteStep::Failed) {
        return LastResult();
    }
    text = step == SqliteStep::Row ? statement.ColumnText(0) : std::string();
    return {};
}

SqliteResult SqliteConnection::CopyInto(SqliteConnection& target) {
    if (!db || !target.db) {
        return {SQLITE_MISUSE, "the database is not open"};
    }
    // The backup's errors are recorded on the target connection, which is why the failures here
    // are read from the target and not from this one.
    sqlite3_backup* backup = sqlite3_backup_init(target.db.get(), "main", db.get(), "main");
    if (backup == nullptr) {
        return target.LastResult();
    }
    // A page count of -1 copies all remaining pages in one call. The finish call must follow
    // whatever the outcome, since it releases the backup object.
    const int stepped = sqlite3_backup_step(backup, -1);
    const int finished = sqlite3_backup_finish(backup);
    // A busy or locked step is not a lasting error to SQLite, so the finish call may still report
    // success after one. The step's own code is therefore checked first.
    if (stepped != SQLITE_DONE) {
        return {stepped, sqlite3_errstr(stepped)};
    }
    return finished == SQLITE_OK ? SqliteResult{} : target.LastResult();
}

SqliteResult SqliteConnection::LastResult() const {
    if (!db) {
        return {SQLITE_MISUSE, "the database is not open"};
    }
    return {sqlite3_extended_errcode(db.get()), sqlite3_errmsg(db.get())};
}

}  // namespace engine
