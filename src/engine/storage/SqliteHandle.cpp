#include "engine/storage/SqliteHandle.hpp"

#include <sqlite3.h>

namespace engine {

void SqliteClose::operator()(sqlite3* db) const noexcept {
    // The _v2 form never fails on a statement still alive: the connection closes when the last one is finalised.
    sqlite3_close_v2(db);
}

void SqliteFinalize::operator()(sqlite3_stmt* statement) const noexcept {
    sqlite3_finalize(statement);
}

}  // namespace engine
