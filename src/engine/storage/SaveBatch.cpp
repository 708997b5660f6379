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
    if (database != nullptr) {
        const bool isUnwinding = std::uncaught_exceptions() > exceptionsAtStart;
        (void)database->EndBatch(isUnwinding);
    }
}

bool SaveBatch::Commit() {
    if (database == nullptr) {
        return false;
    }
    SaveDatabase* ending = database;
    database = nullptr;
    return ending->EndBatch(false);
}

}  // namespace engine
