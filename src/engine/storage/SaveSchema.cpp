#include "engine/storage/SaveSchema.hpp"

#include <string>

#include "engine/log/Log.hpp"
#include "engine/storage/StoreTable.hpp"

namespace engine {

namespace {

constexpr std::string_view kSender = "SaveSchema";
constexpr std::string_view kCurrentVersion = "1";

}  // namespace

SqliteResult SaveSchema::Prepare(SqliteConnection& connection) {
    std::string version;
    SqliteResult result = connection.QueryText("PRAGMA user_version", version);
    if (!result.IsOk() || version == kCurrentVersion) {
        return result;
    }
    // A new file takes its page size at its first write, which comes next.
    result = connection.Execute("PRAGMA page_size = " + std::to_string(kPageBytes));
    if (result.IsOk()) {
        result = connection.Execute("BEGIN IMMEDIATE");
    }
    if (!result.IsOk()) {
        return result;
    }
    bool hasUpgraded = false;
    result = CreateOrUpgradeTables(connection, hasUpgraded);
    if (result.IsOk()) {
        result = connection.Execute("PRAGMA user_version = " + std::string(kCurrentVersion));
    }
    if (result.IsOk()) {
        result = connection.Execute("COMMIT");
    }
    if (!result.IsOk()) {
        (void)connection.Execute("ROLLBACK");
        return result;
    }
    if (hasUpgraded) {
        Compact(connection);
        Log::Info(kSender, "upgraded the save file to the compact table layout, keeping every key");
    }
    return {};
}

void SaveSchema::Compact(SqliteConnection& connection) {
    // The rebuilt tables leave the older layout's pages free, in the older page size: a vacuum gives the pages back
    // to the disk, and changes their size only outside the write-ahead log (the caller turns it back on).
    SqliteResult result = connection.Execute("PRAGMA journal_mode = DELETE");
    if (result.IsOk()) {
        result = connection.Execute("PRAGMA page_size = " + std::to_string(kPageBytes));
    }
    if (result.IsOk()) {
        result = connection.Execute("VACUUM");
    }
    if (!result.IsOk()) {
        Log::Warning(kSender, "cannot compact the upgraded save file: " + result.message);
    }
}

SqliteResult SaveSchema::CreateOrUpgradeTables(SqliteConnection& connection, bool& hasUpgraded) {
    for (StoreTable table : kStoreTables) {
        const StoreTableSql& sql = SqlOf(table);
        if (!HasTable(connection, sql.name)) {
            if (SqliteResult created = connection.Execute(sql.create); !created.IsOk()) {
                return created;
            }
            continue;
        }
        for (const std::string& step : sql.upgradeFromKeyOrdered) {
            if (SqliteResult done = connection.Execute(step); !done.IsOk()) {
                return done;
            }
        }
        hasUpgraded = true;
    }
    return {};
}

bool SaveSchema::HasTable(SqliteConnection& connection, const std::string& name) {
    SqliteStatement statement = connection.Prepare("SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = ?1");
    return statement.IsValid() && statement.BindText(1, name) && statement.Step() == SqliteStep::Row;
}

}  // namespace engine
