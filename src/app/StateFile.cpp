/*
 * Turns both stores into one line of JSON and reads such a text back into them. An import first
 * parses and checks the whole file into two plain lists and touches the stores after that, so a
 * malformed file changes neither. The checking helpers log their own error and return false, and
 * the first failure ends the import, which keeps it to one error line.
 */
#include "app/StateFile.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "engine/log/Log.hpp"
#include "engine/storage/PreferencesStore.hpp"
#include "engine/storage/SaveBatch.hpp"
#include "engine/storage/SaveDatabase.hpp"
#include "engine/storage/SaveStore.hpp"

namespace quarry {

namespace {

constexpr const char* kSender = "StateFile";
constexpr std::string_view kSaveSection = "save";
constexpr std::string_view kPreferencesSection = "preferences";
constexpr std::array<std::string_view, 2> kSections{kSaveSection, kPreferencesSection};
// Members a dump may carry beside the stores; they say nothing about them.
constexpr std::array<std::string_view, 2> kIgnoredMembers{"frame", "wallClock"};

bool IsOneOf(std::string_view name, std::span<const std::string_view> names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Needs at least one section, though an empty one will do: {"save": {}} passes, {"frame": 5} fails
// for want of a store, and {"save": {}, "note": 1} fails at "note".
bool HasAStoreAndNothingElse(const nlohmann::json& file) {
    bool hasSection = false;
    for (const auto& member : file.items()) {
        const std::string& name = member.key();
        if (IsOneOf(name, kSections)) {
            hasSection = true;
        } else if (!IsOneOf(name, kIgnoredMembers)) {
            engine::Log::Error(kSender, "the state file has a member \"" + name +
                                            "\" that a dump never has (only \"save\" and \"preferences\")");
            return false;
        }
    }
    if (!hasSection) {
        engine::Log::Error(kSender, "the state file has neither \"save\" nor \"preferences\"");
    }
    return hasSection;
}

// The ordered JSON type keeps members as they are added, so the keys come out in the order the
// store lists them.
nlohmann::ordered_json ToObject(const std::vector<engine::StoredEntry>& entries) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const engine::StoredEntry& entry : entries) {
        object[entry.key] = entry.text;
    }
    return object;
}

// A missing section is a success that adds nothing, since a file may carry just one store. On
// false, `out` may hold the entries read before the bad one, so the caller must drop it.
bool ReadSection(const nlohmann::json& file, std::string_view name, std::vector<engine::StoredEntry>& out) {
    const auto section = file.find(std::string(name));
    if (section == file.end()) {
        return true;
    }
    if (!section->is_object()) {
        engine::Log::Error(kSender, "\"" + std::string(name) + "\" must be an object of texts");
        return false;
    }
    for (const auto& [key, text] : section->items()) {
        // Numbers are not converted: {"a": 1} is refused, {"a": "1"} is taken.
        if (!text.is_string()) {
            engine::Log::Error(kSender, "the value of \"" + key + "\" in \"" + std::string(name) + "\" is not a text");
            return false;
        }
        out.push_back({key, text.get<std::string>()});
    }
    return true;
}

}  // namespace

std::string StateFile::Dump(const Stamp& stamp, const engine::SaveStore& save,
                            const engine::PreferencesStore& preferences) {
    nlohmann::ordered_json file;
    file["frame"] = stamp.frame;
    file["wallClock"] = stamp.wallClock;
    file[std::string(kSaveSection)] = ToObject(save.Entries());
    file[std::string(kPreferencesSection)] = ToObject(preferences.Entries());
    // Without an indent argument the output has no line breaks; those inside stored texts are
    // escaped.
    return file.dump();
}

StateFile::ImportResult StateFile::Import(std::string_view text, engine::SaveStore& save,
                                          engine::PreferencesStore& preferences) {
    // The last argument turns exceptions off: a syntax error gives a discarded value, tested
    // below.
    const nlohmann::json file = nlohmann::json::parse(text, nullptr, false);
    if (file.is_discarded() || !file.is_object()) {
        engine::Log::Error(kSender, "the state file is not a JSON object");
        return ImportResult::NotADump;
    }
    std::vector<engine::StoredEntry> saveEntries;
    std::vector<engine::StoredEntry> preferenceEntries;
    if (!HasAStoreAndNothingElse(file) || !ReadSection(file, kSaveSection, saveEntries) ||
        !ReadSection(file, kPreferencesSection, preferenceEntries)) {
        return ImportResult::NotADump;
    }
    engine::SaveBatch batch = save.Database().BeginBatch();
    // When the save entries fail, the preferences are not tried.
    const bool isWritten = save.SaveMany(saveEntries) && preferences.SetMany(preferenceEntries);
    // `Commit()` stands on the left so that it is called even after a failed write; the other way
    // round, && would skip it.
    return batch.Commit() && isWritten ? ImportResult::Imported : ImportResult::NotWritten;
}

}  // namespace quarry
