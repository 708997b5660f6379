/*
 * Runs the prepared statements of one table over the shared connection, turning each SQLite
 * outcome into a plain result. Failures are logged through LogFailure, and a failed write also
 * marks the database's current batch, so later writes in that batch are refused and it rolls back
 * at its end.
 */
#include "engine/storage/KeyValueTable.hpp"

#include <cassert>
#include <utility>

#include "engine/log/Log.hpp"
#include "engine/storage/SaveDatabase.hpp"

namespace engine {

namespace {

std::string Quoted(std::string_view key) {
    return "\"" + std::string(key) + "\"";
}

}  // namespace

KeyValueTable::KeyValueTable(std::shared_ptr<SaveDatabase> database, StoreTable table, std::string_view sender)
    : database(std::move(database)), sql(SqlOf(table)), sender(sender) {
    assert(this->database && "a store needs its database");
}

bool KeyValueTable::Write(std::string_view key, std::string_view text) {
    // When BEGIN itself failed there is no open transaction, so a write let through here would
    // land on its own.
    if (database->IsBatchFailed()) {
        Log::Error(sender, "cannot save " + Quoted(key) + ": an earlier write of its batch failed");
        return false;
    }
    SqliteStatement statement = database->Connection().Prepare(sql.write);
    const bool isWritten = statement.IsValid() && statement.BindText(1, key) && statement.BindText(2, text) &&
                           statement.Step() == SqliteStep::Done;
    if (!isWritten) {
        LogFailure("cannot save " + Quoted(key));
        database->MarkWriteFailed();
    }
    return isWritten;
}

std::optional<std::string> KeyValueTable::Read(std::string_view key) const {
    SqliteStatement statement = database->Connection().Prepare(sql.read);
    const SqliteStep step = statement.IsValid() && statement.BindText(1, key) ? statement.Step() : SqliteStep::Failed;
    if (step == SqliteStep::Failed) {
        LogFailure("cannot load " + Quoted(key));
        return std::nullopt;
    }
    // Done without a row means the key is absent, which is no failure and logs nothing.
    if (step == SqliteStep::Done) {
        return std::nullopt;
    }
    return statement.ColumnText(0);
}

bool KeyValueTable::Has(std::string_view key) const {
    SqliteStatement statement = database->Connection().Prepare(sql.has);
    const SqliteStep step = statement.IsValid() && statement.BindText(1, key) ? statement.Step() : SqliteStep::Failed;
    if (step == SqliteStep::Failed) {
        LogFailure("cannot look up " + Quoted(key));
    }
    // A failed lookup answers false, the same as an absent key; only the log tells them apart.
    return step == SqliteStep::Row;
}

std::vector<StoredEntry> KeyValueTable::Entries() const {
    std::vector<StoredEntry> entries;
    SqliteStatement statement = database->Connection().Prepare(sql.readAll);
    SqliteStep step = statement.IsValid() ? statement.Step() : SqliteStep::Failed;
    while (step == SqliteStep::Row) {
        entries.push_back({statement.ColumnText(0), statement.ColumnText(1)});
        step = statement.Step();
    }
    // The loop ends on Done or Failed; after a failure part way, the entries read so far are still
    // returned.
    if (step == SqliteStep::Failed) {
        LogFailure("cannot list the stored keys");
    }
    return entries;
}

bool KeyValueTable::WriteMany(std::span<const StoredEntry> entries) {
    SaveBatch batch = database->BeginBatch();
    for (const StoredEntry& entry : entries) {
        if (!Write(entry.key, entry.text)) {
            // Leaving early destroys the batch, which rolls back because Write has marked it
            // failed. Inside an outer batch, the outer one rolls back too.
            return false;
        }
    }
    return batch.Commit();
}

// Reads the connection's last result, so call it before running another statement.
void KeyValueTable::LogFailure(std::string_view what) const {
    Log::Error(sender, std::string(what) + ": " + database->Connection().LastResult().message);
}

}  // namespace engine
