#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Object.hpp"
#include "engine/storage/KeyValueTable.hpp"
#include "engine/storage/StoredEntry.hpp"

namespace engine {

class SaveDatabase;

/// Small settings the game keeps between runs, one text per key, in save.db beside the saves.
/// Failures log one error line; nothing throws.
class PreferencesStore final : public Object {
public:
    explicit PreferencesStore(std::shared_ptr<SaveDatabase> database);

    [[nodiscard]] bool HasKey(std::string_view key) const;
    /// The text stored under the key; nothing when it was never written (or the read failed).
    [[nodiscard]] std::optional<std::string> GetString(std::string_view key) const;
    /// Stores the text under the key at once (or with the batch it belongs to). False when the write failed.
    [[nodiscard]] bool SetString(std::string_view key, std::string_view text);

    /// Every key with its exact text, in key order.
    [[nodiscard]] std::vector<StoredEntry> Entries() const;
    /// Stores all entries in one batch: all of them land or none.
    [[nodiscard]] bool SetMany(std::span<const StoredEntry> entries);

    [[nodiscard]] SaveDatabase& Database() const { return table.Database(); }

private:
    KeyValueTable table;
};

}  // namespace engine
