/*
 * Wraps the bind, step and column calls of one prepared statement. Parameters are bound before the
 * first step, and a column is read only while the last step returned Row.
 */
#include "engine/storage/SqliteStatement.hpp"

#include <sqlite3.h>

#include <utility>

namespace engine {

SqliteStatement::SqliteStatement(SqliteStmt statement) : statement(std::move(statement)) {}

bool SqliteStatement::BindText(int index, std::string_view text) {
    // A null pointer would bind SQL NULL; an empty view may carry one.
    const char* bytes = text.data() != nullptr ? text.data() : "";
    // SQLITE_TRANSIENT makes SQLite copy the bytes during the call, so the caller's text may go
    // away before the statement runs.
    return sqlite3_bind_text64(statement.get(), index, bytes, text.size(), SQLITE_TRANSIENT, SQLITE_UTF8) == SQLITE_OK;
}

SqliteStep SqliteStatement::Step() {
    switch (sqlite3_step(statement.get())) {
        case SQLITE_ROW:
            return SqliteStep::Row;
        case SQLITE_DONE:
            return SqliteStep::Done;
        default:
            return SqliteStep::Failed;
    }
}

std::string SqliteStatement::ColumnText(int column) const {
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), column));
    if (bytes == nullptr) {
        return {};
    }
    // The byte count is asked for after the text, so it measures the UTF-8 form, and a null
    // character inside the text does not cut it short.
    return std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement.get(), column)));
}

}  // namespace engine
