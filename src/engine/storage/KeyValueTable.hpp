#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/StoreTable.hpp"
#include "engine/storage/StoredEntry.hpp"

namespace engine {

class SaveDatabase;

/// One table of save.db: a text per key. Every failure logs one error line under the sender's name and is
/// reported to the caller; none of them throws.
class KeyValueTable {
public:
    KeyValueTable(std::shared_ptr<SaveDatabase> database, StoreTable table, std::string_view sender);

    /// Stores the text under the key, replacing what was there. False when the write failed.
    [[nodiscard]] bool Write(std::string_view key, std::string_view text);
    /// The stored text; nothing when the key is absent or the read failed.
    [[nodiscard]] std::optional<std::string> Read(std::string_view key) const;
    [[nodiscard]] bool Has(std::string_view key) const;
    /// Every key with its text, in key order.
    [[nodiscard]] std::vector<StoredEntry> Entries() const;
    /// Writes all entries in one batch: all of them land or none.
    [[nodiscard]] bool WriteMany(std::span<const StoredEntry> entries);

    [[nodiscard]] SaveDatabase& Database() const { return *database; }

private:
    void LogFailure(std::string_view what) const;

    std::shared_ptr<SaveDatabase> database;
    const StoreTableSql& sql;
    std::string sender;
};

}  // namespace engine
