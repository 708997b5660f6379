#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace engine {

/// The tables of save.db: one text per key in each.
enum class StoreTable : std::uint8_t { Saves = 0, Preferences = 1 };

inline constexpr std::array kStoreTables{StoreTable::Saves, StoreTable::Preferences};

/// The fixed statements of one table; keys and texts are always bound as parameters ?1 and ?2.
struct StoreTableSql {
    std::string name;
    /// An ordinary rowid table with a unique key: texts of a few KB stay on the table's own pages instead of
    /// taking an overflow page each, as they did in the key-ordered layout of older files.
    std::string create;
    std::string write;
    std::string read;
    std::string has;
    std::string readAll;
    /// Rebuilds a table of the older key-ordered layout in the current one, keeping every key and text. Run in
    /// order inside one transaction.
    std::array<std::string, 4> upgradeFromKeyOrdered;
};

[[nodiscard]] const StoreTableSql& SqlOf(StoreTable table);

}  // namespace engine
