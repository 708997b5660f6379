/*
 * Forwards each call to one KeyValueTable bound to the preferences table, which supplies the
 * logging, the failure results and the batching.
 */
#include "engine/storage/PreferencesStore.hpp"

#include <utility>

namespace engine {

PreferencesStore::PreferencesStore(std::shared_ptr<SaveDatabase> database)
    : table(std::move(database), StoreTable::Preferences, "PreferencesStore") {}

bool PreferencesStore::HasKey(std::string_view key) const {
    return table.Has(key);
}

std::optional<std::string> PreferencesStore::GetString(std::string_view key) const {
    return table.Read(key);
}

bool PreferencesStore::SetString(std::string_view key, std::string_view text) {
    return table.Write(key, text);
}

std::vector<StoredEntry> PreferencesStore::Entries() const {
    return table.Entries();
}

// If one entry fails, those written before it are rolled back with it.
bool PreferencesStore::SetMany(std::span<const StoredEntry> entries) {
    return table.WriteMany(entries);
}

}  // namespace engine
