/*
 * Sorts SQLite result codes into the kinds of failure a caller may handle differently.
 */
#include "engine/storage/SqliteResult.hpp"

#include <sqlite3.h>

namespace engine {

namespace {

// An extended code keeps its primary code in the low byte: SQLITE_BUSY_SNAPSHOT is 517, and 517 &
// 0xff is 5, SQLITE_BUSY.
int PrimaryCode(int code) {
    return code & 0xff;
}

}  // namespace

bool SqliteResult::IsOk() const {
    return code == SQLITE_OK;
}

bool SqliteResult::IsCorruption() const {
    return PrimaryCode(code) == SQLITE_CORRUPT || PrimaryCode(code) == SQLITE_NOTADB;
}

bool SqliteResult::IsBusy() const {
    return PrimaryCode(code) == SQLITE_BUSY;
}

bool SqliteResult::IsReadOnly() const {
    return PrimaryCode(code) == SQLITE_READONLY;
}

}  // namespace engine
