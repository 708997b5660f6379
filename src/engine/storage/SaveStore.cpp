/*
 * Passes keyed reads and writes straight to a KeyValueTable set up for the Saves table. The file
 * lookup goes another way: it asks the file system about the data folder, taking only the folder's
 * path from the database object.
 */
#include "engine/storage/SaveStore.hpp"

#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/log/Log.hpp"
#include "engine/storage/SaveDatabase.hpp"

namespace engine {

namespace {

constexpr std::string_view kSender = "SaveStore";

bool IsBareFileName(std::string_view name) {
    const std::filesystem::path path(name);
    // A path equals its own filename() only without a folder or root part: "a.txt" passes,
    // "sub/a.txt" does not. The dot names equal theirs too, so they are excluded by hand.
    return !name.empty() && name != "." && name != ".." && path == path.filename();
}

}  // namespace

SaveStore::SaveStore(std::shared_ptr<SaveDatabase> database) : table(std::move(database), StoreTable::Saves, kSender) {}

bool SaveStore::Save(std::string_view key, std::string_view text) {
    return table.Write(key, text);
}

std::optional<std::string> SaveStore::Load(std::string_view key) const {
    return table.Read(key);
}

bool SaveStore::HasKey(std::string_view key) const {
    return table.Has(key);
}

bool SaveStore::FileExists(std::string_view fileName) const {
    if (!IsBareFileName(fileName)) {
        Log::Warning(kSender, "not a file name of the data folder: \"" + std::string(fileName) + "\"");
        return false;
    }
    // With an error code passed in, a failing lookup returns false instead of throwing.
    std::error_code error;
    return std::filesystem::is_regular_file(Database().DataFolder() / fileName, error);
}

std::vector<StoredEntry> SaveStore::Entries() const {
    return table.Entries();
}

bool SaveStore::SaveMany(std::span<const StoredEntry> entries) {
    return table.WriteMany(entries);
}

}  // namespace engine
