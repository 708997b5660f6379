/*
 * Keeps one workspace's list in memory and mirrors it to the preferences store as JSON text.
 * Loading chooses the workspace, and with it the key that later saves write to, so it belongs
 * before any lookup or change; until then the list is empty and saves go to the development key.
 * Adding a record or changing a version saves right after.
 */
#include "model/bundles/PlayerAssetBundleController.hpp"

#include <algorithm>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/storage/PreferencesStore.hpp"
#include "model/player/SaveLoadUtils.hpp"

namespace quarry {

PlayerAssetBundleController::PlayerAssetBundleController(std::shared_ptr<engine::PreferencesStore> preferences)
    : preferences(std::move(preferences)) {}

std::string_view PlayerAssetBundleController::WorkspaceKey(GameWorkspace workspace) {
    // Any workspace other than production shares the development key.
    return workspace == GameWorkspace::Production ? "AssetBundle_production" : "AssetBundle_development";
}

void PlayerAssetBundleController::LoadPlayerAssetBundleData(GameWorkspace workspace) {
    // Set before anything else, because `Save` below takes its key from it.
    _workspace = workspace;
    const std::string_view key = WorkspaceKey(workspace);
    const std::optional<std::string> text = preferences->GetString(key);
    if (!text) {
        _data = std::make_shared<LoadedAssetBundleDataList>();
        Save();
        return;
    }
    SaveLoadUtils::Parsed<LoadedAssetBundleDataList> parsed =
        SaveLoadUtils::Parse<LoadedAssetBundleDataList>(key, *text);
    // The raw text is copied aside now, since the next save overwrites it under the original key.
    if (parsed.isDamaged) {
        static_cast<void>(preferences->SetString(SaveLoadUtils::CorruptKey(key), *text));
    }
    _data = std::move(parsed.record);
}

void PlayerAssetBundleController::Save() {
    static_cast<void>(preferences->SetString(WorkspaceKey(_workspace), nlohmann::json(*_data).dump()));
}

std::shared_ptr<LoadedAssetBundleData> PlayerAssetBundleController::GetData(AssetBundleType type) const {
    const auto& list = _data->list;
    const auto found = std::find_if(list.begin(), list.end(), [type](const auto& data) { return data->type == type; });
    return found == list.end() ? nullptr : *found;
}

std::shared_ptr<LoadedAssetBundleData> PlayerAssetBundleController::AddData(AssetBundleType type, std::string version) {
    auto data = std::make_shared<LoadedAssetBundleData>(std::move(version), type);
    // List and caller share this record; a change made directly through the returned pointer is
    // stored only with the next save.
    _data->list.push_back(data);
    Save();
    return data;
}

void PlayerAssetBundleController::UpdateAssetBundleVersion(AssetBundleType type, std::string version) {
    if (const std::shared_ptr<LoadedAssetBundleData> data = GetData(type)) {
        data->assetBundleVersion = std::move(version);
        Save();
    }
}

}  // namespace quarry
