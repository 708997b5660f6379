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

/// The player's saved texts, one per key, in save.db. Failures log one error line; nothing throws.
class SaveStore final : public Object {
public:
    explicit SaveStore(std::shared_ptr<SaveDatabase> database);

    /// Stores the text under the key at once (or with the batch it belongs to). False when the write failed.
    [[nodiscard]] bool Save(std::string_view key, std::string_view text);
    /// The text stored under the key; nothing when the key was never saved (or the read failed).
    [[nodiscard]] std::optional<std::string> Load(std::string_view key) const;
    [[nodiscard]] bool HasKey(std::string_view key) const;
    /// Whether a file of that name lies in the persistent data folder. Only a bare file name is looked up:
    /// anything with a folder in it is refused.
    [[nodiscard]] bool FileExists(std::string_view fileName) const;

    /// Every saved key with its exact text, in key order.
    [[nodiscard]] std::vector<StoredEntry> Entries() const;
    /// Stores all entries in one batch: all of them land or none.
    [[nodiscard]] bool SaveMany(std::span<const StoredEntry> entries);

    [[nodiscard]] SaveDatabase& Database() const { return table.Database(); }

private:
    KeyValueTable table;
};

}  // namespace engine
