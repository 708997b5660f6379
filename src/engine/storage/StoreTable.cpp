/*
 * Builds the SQL text of each table once from its name and hands it out by enum value, so that the
 * tables share one layout and differ only in name.
 */
#include "engine/storage/StoreTable.hpp"

#include <string_view>

namespace engine {

namespace {

// The table name is one of our own constants, never outside input; keys and texts stay bound parameters.
StoreTableSql SqlForTableNamed(std::string_view name) {
    const std::string table(name);
    const std::string older = table + "_key_ordered";
    const std::string create =
        "CREATE TABLE IF NOT EXISTS " + table + " (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)";
    // The values follow the field order of StoreTableSql. In the upgrade the rename comes first:
    // while the old table still held the name, IF NOT EXISTS would make the create step do
    // nothing.
    return {
        table,
        create,
        "INSERT INTO " + table + " (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value",
        "SELECT value FROM " + table + " WHERE key = ?1",
        "SELECT 1 FROM " + table + " WHERE key = ?1",
        "SELECT key, value FROM " + table + " ORDER BY key",
        {
            "ALTER TABLE " + table + " RENAME TO " + older,
            create,
            "INSERT INTO " + table + " (key, value) SELECT key, value FROM " + older,
            "DROP TABLE " + older,
        },
    };
}

}  // namespace

const StoreTableSql& SqlOf(StoreTable table) {
    // The order must match the values of StoreTable, which serve as the index. The array is built
    // on the first call and lives until the program ends, so returned references stay valid.
    static const std::array kSql{SqlForTableNamed("saves"), SqlForTableNamed("preferences")};
    return kSql[static_cast<std::size_t>(table)];
}

}  // namespace engine
