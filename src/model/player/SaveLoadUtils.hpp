#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/scene/TypeName.hpp"
#include "engine/storage/Fwd.hpp"
#include "model/config/AssetFormatError.hpp"

namespace quarry {

/// Reads the player's saved texts, one JSON record per key (SaveThrottle writes them).
class SaveLoadUtils {
public:
    SaveLoadUtils() = delete;

    /// The record saved under the key; a new one when the key is missing, empty or JSON null. A text that is
    /// not such a record also gives a new one, after an error line, and is kept under "<key>.corrupt".
    template <typename T>
    [[nodiscard]] static std::shared_ptr<T> Load(const std::shared_ptr<engine::SaveStore>& store,
                                                 std::string_view fileKey) {
        const std::string text = LoadJsonData(store, fileKey);
        if (std::shared_ptr<T> record = Parse<T>(fileKey, text)) {
            return record;
        }
        KeepCorruptText(store, fileKey, text);
        return std::make_shared<T>();
    }

    /// The stored text, or the empty text when the key was never saved.
    [[nodiscard]] static std::string LoadJsonData(const std::shared_ptr<engine::SaveStore>& store,
                                                  std::string_view fileKey);
    [[nodiscard]] static bool FileExist(const std::shared_ptr<engine::SaveStore>& store, std::string_view fileKey);

    /// The record a saved text holds: a new one for an empty or null text; members missing or null keep their
    /// defaults. Nothing, after an error line naming the key, when the text is not such a record.
    template <typename T>
    [[nodiscard]] static std::shared_ptr<T> Parse(std::string_view fileKey, std::string_view text) {
        const std::string typeName = engine::TypeNameOf<T>();
        const std::optional<nlohmann::json> json = ParseJson(fileKey, text, typeName);
        if (!json) {
            return nullptr;
        }
        auto record = std::make_shared<T>();
        if (json->is_null()) {
            return record;
        }
        try {
            from_json(*json, *record);
            return record;
        } catch (const AssetFormatError& error) {
            ReportCorruptText(fileKey, typeName, error.what());
        } catch (const nlohmann::json::exception& error) {
            ReportCorruptText(fileKey, typeName, error.what());
        }
        return nullptr;
    }

    /// The key a text that could not be read is kept under.
    [[nodiscard]] static std::string CorruptKey(std::string_view fileKey);
    static void ReportCorruptText(std::string_view fileKey, std::string_view typeName, std::string_view problem);

private:
    /// JSON null for an empty text; nothing, after an error line, when the text is not JSON.
    [[nodiscard]] static std::optional<nlohmann::json> ParseJson(std::string_view fileKey, std::string_view text,
                                                                 std::string_view typeName);
    static void KeepCorruptText(const std::shared_ptr<engine::SaveStore>& store, std::string_view fileKey,
                                std::string_view text);
};

}  // namespace quarry
