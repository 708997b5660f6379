/*
 * Ties one StartBatch to one EndBatch on the database: Commit, Abandon and the destructor all go
 * through End, which clears the pointer so that only the first of them acts.
 */
#include "engine/storage/SaveBatch.hpp"

#include <exception>

#include "engine/storage/SaveDatabase.hpp"

namespace engine {

SaveBatch::SaveBatch(SaveDatabase& database) : database(&database), exceptionsAtStart(std::uncaught_exceptions()) {
    database.StartBatch();
}

SaveBatch::SaveBatch(SaveBatch&& other) noexcept
    : database(other.database), exceptionsAtStart(other.exceptionsAtStart) {
    other.database = nullptr;
}

SaveBatch::~SaveBatch() {
    // Compares counts because a batch may begin during unwinding: 1 at the start and 1 now means
    // no new exception, so it still commits.
    const bool isUnwinding = std::uncaught_exceptions() > exceptionsAtStart;
    (void)End(isUnwinding);
}

bool SaveBatch::Commit() {
    return End(false);
}

void SaveBatch::Abandon() {
    (void)End(true);
}

bool SaveBatch::End(bool isAbandoned) {
    if (database == nullptr) {
        return false;
    }
    SaveDatabase* ending = database;
    database = nullptr;
    return ending->EndBatch(isAbandoned);
}

}  // namespace engine
