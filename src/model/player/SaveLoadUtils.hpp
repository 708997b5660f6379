#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/TypeName.hpp"
#include "engine/storage/Fwd.hpp"
#include "model/config/AssetFormatError.hpp"
#include "model/records/SavedListReader.hpp"

namespace quarry {

/// Reads the player's saved texts, one JSON record per key (SaveThrottle writes them).
/// Saved texts are read more leniently than configuration: a number with an integral value (2.0) reads into an
/// integer member, and a list element that does not read is left out while the rest of the record loads.
class SaveLoadUtils {
public:
    SaveLoadUtils() = delete;

    /// A saved text as read: its record, never null, and whether the text was damaged (not such a record at all,
    /// or some list element left out), after one error line for each fault.
    template <typename T>
    struct Parsed {
        std::shared_ptr<T> record;
        bool isDamaged = false;
    };

    /// The record saved under the key; a new one when the key is missing, empty or JSON null. A damaged text is
    /// kept under "<key>.corrupt" before anything writes the key again.
    template <typename T>
    [[nodiscard]] static std::shared_ptr<T> Load(const std::shared_ptr<engine::SaveStore>& store,
                                                 std::string_view fileKey) {
        const std::string text = LoadJsonData(store, fileKey);
        Parsed<T> parsed = Parse<T>(fileKey, text);
        if (parsed.isDamaged) {
            KeepCorruptText(store, fileKey, text);
        }
        return std::move(parsed.record);
    }

    /// The stored text, or the empty text when the key was never saved.
    [[nodiscard]] static std::string LoadJsonData(const std::shared_ptr<engine::SaveStore>& store,
                                                  std::string_view fileKey);
    [[nodiscard]] static bool FileExist(const std::shared_ptr<engine::SaveStore>& store, std::string_view fileKey);

    /// The record a saved text holds: a new one for an empty or null text; members missing or null keep their
    /// defaults. A text that is not such a record gives a new one, damaged; so does a list element that does
    /// not read, for that element only.
    template <typename T>
    [[nodiscard]] static Parsed<T> Parse(std::string_view fileKey, std::string_view text) {
        const std::string typeName = engine::TypeNameOf<T>();
        std::optional<nlohmann::json> json = ParseJson(fileKey, text, typeName);
        if (!json) {
            return {std::make_shared<T>(), true};
        }
        auto record = std::make_shared<T>();
        if (json->is_null()) {
            return {std::move(record), false};
        }
        ReadIntegralNumbersAsIntegers(*json);
        SavedListReader lists;
        try {
            ReadRecord(*json, *record, lists);
            ReportDroppedElements(fileKey, typeName, lists.DroppedElements());
            return {std::move(record), !lists.DroppedElements().empty()};
        } catch (const AssetFormatError& error) {
            ReportCorruptText(fileKey, typeName, error.what());
        } catch (const nlohmann::json::exception& error) {
            ReportCorruptText(fileKey, typeName, error.what());
        }
        return {std::make_shared<T>(), true};
    }

    /// The key a damaged text is kept under.
    [[nodiscard]] static std::string CorruptKey(std::string_view fileKey);

private:
    /// A record with saved lists reads them through its `ReadSaved`, element by element.
    template <typename T>
    static void ReadRecord(const nlohmann::json& json, T& record, SavedListReader& lists) {
        if constexpr (requires { ReadSaved(json, record, lists); }) {
            ReadSaved(json, record, lists);
        } else {
            from_json(json, record);
        }
    }

    /// JSON null for an empty text; nothing, after an error line, when the text is not JSON.
    [[nodiscard]] static std::optional<nlohmann::json> ParseJson(std::string_view fileKey, std::string_view text,
                                                                 std::string_view typeName);
    /// 2.0 becomes 2, so that it reads into an integer member as well as into a double one.
    static void ReadIntegralNumbersAsIntegers(nlohmann::json& json);
    static void ReportCorruptText(std::string_view fileKey, std::string_view typeName, std::string_view problem);
    static void ReportDroppedElements(std::string_view fileKey, std::string_view typeName,
                                      const std::vector<std::string>& droppedElements);
    static void KeepCorruptText(const std::shared_ptr<engine::SaveStore>& store, std::string_view fileKey,
                                std::string_view text);
};

}  // namespace quarry
