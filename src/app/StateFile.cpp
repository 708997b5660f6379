#include "app/StateFile.hpp"

#include <nlohmann/json.hpp>

#include <vector>

#include "engine/log/Log.hpp"
#include "engine/storage/PreferencesStore.hpp"
#include "engine/storage/SaveBatch.hpp"
#include "engine/storage/SaveDatabase.hpp"
#include "engine/storage/SaveStore.hpp"

namespace quarry {

namespace {

constexpr const char* kSender = "StateFile";

nlohmann::ordered_json ToObject(const std::vector<engine::StoredEntry>& entries) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const engine::StoredEntry& entry : entries) {
        object[entry.key] = entry.text;
    }
    return object;
}

bool ReadSection(const nlohmann::json& file, const char* name, std::vector<engine::StoredEntry>& out) {
    const auto section = file.find(name);
    if (section == file.end()) {
        return true;
    }
    if (!section->is_object()) {
        engine::Log::Error(kSender, std::string("\"") + name + "\" must be an object of texts");
        return false;
    }
    for (const auto& [key, text] : section->items()) {
        if (!text.is_string()) {
            engine::Log::Error(kSender, std::string("the value of \"") + key + "\" in \"" + name + "\" is not a text");
            return false;
        }
        out.push_back({key, text.get<std::string>()});
    }
    return true;
}

}  // namespace

std::string StateFile::Dump(const engine::SaveStore& save, const engine::PreferencesStore& preferences) {
    nlohmann::ordered_json file;
    file["save"] = ToObject(save.Entries());
    file["preferences"] = ToObject(preferences.Entries());
    return file.dump(2);
}

bool StateFile::Import(std::string_view text, engine::SaveStore& save, engine::PreferencesStore& preferences) {
    const nlohmann::json file = nlohmann::json::parse(text, nullptr, false);
    if (file.is_discarded() || !file.is_object()) {
        engine::Log::Error(kSender, "the state file is not a JSON object");
        return false;
    }
    std::vector<engine::StoredEntry> saveEntries;
    std::vector<engine::StoredEntry> preferenceEntries;
    if (!ReadSection(file, "save", saveEntries) || !ReadSection(file, "preferences", preferenceEntries)) {
        return false;
    }
    engine::SaveBatch batch = save.Database().BeginBatch();
    const bool written = save.SaveMany(saveEntries) && preferences.SetMany(preferenceEntries);
    return batch.Commit() && written;
}

}  // namespace quarry
