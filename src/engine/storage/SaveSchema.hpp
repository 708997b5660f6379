#pragma once

#include "engine/storage/SqliteConnection.hpp"
#include "engine/storage/SqliteResult.hpp"

namespace engine {

/// The table layout of save.db, recorded in the file's user_version: 0 for a new file or one of the older
/// key-ordered layout, 1 for the current one.
class SaveSchema {
public:
    /// Pages of 16 KB hold texts of a few KB several to a page, where a 4 KB page holds a single text of just over
    /// 2 KB and wastes the rest. A text of just over half a page still takes a page of its own, but the game's texts
    /// are far smaller than 8 KB.
    static constexpr int kPageBytes = 16384;

    /// Creates the tables of a new file, or rebuilds those of an older one in the current layout keeping every key
    /// and text (then compacts the file, which the older layout had bloated). All or nothing.
    /// Warning: runs before anything else writes to a new file (which takes its page size here), and outside the
    /// write-ahead log: an upgrade leaves the file in the rollback journal.
    [[nodiscard]] static SqliteResult Prepare(SqliteConnection& connection);

private:
    static void Compact(SqliteConnection& connection);
    [[nodiscard]] static SqliteResult CreateOrUpgradeTables(SqliteConnection& connection, bool& hasUpgraded);
    [[nodiscard]] static bool HasTable(SqliteConnection& connection, const std::string& name);
};

}  // namespace engine
