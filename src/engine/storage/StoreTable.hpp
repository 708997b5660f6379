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
    std::string create;
    std::string write;
    std::string read;
    std::string has;
    std::string readAll;
};

[[nodiscard]] const StoreTableSql& SqlOf(StoreTable table);

}  // namespace engine
