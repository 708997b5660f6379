#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Object.hpp"
#include "engine/storage/Fwd.hpp"
#include "model/bundles/LoadedAssetBundleDataList.hpp"
#include "model/enums/AssetBundleType.hpp"
#include "model/enums/GameWorkspace.hpp"

namespace quarry {

/// The versions of the cached content bundles, one list per workspace in the preferences store
/// ("AssetBundle_development", "AssetBundle_production"). Every change writes the whole list at once.
class PlayerAssetBundleController : public engine::Object {
public:
    explicit PlayerAssetBundleController(std::shared_ptr<engine::PreferencesStore> preferences);

    [[nodiscard]] static std::string_view WorkspaceKey(GameWorkspace workspace);

    /// Reads the workspace's list; with none stored, starts an empty one and stores it. A stored text that is not
    /// such a list reads as empty, and a version that does not read is left out, after an error line; either way
    /// the text is kept under "<key>.corrupt".
    void LoadPlayerAssetBundleData(GameWorkspace workspace);
    void Save();

    [[nodiscard]] const std::vector<std::shared_ptr<LoadedAssetBundleData>>& GetList() const { return _data->list; }
    /// The first record of the type, or nothing.
    [[nodiscard]] std::shared_ptr<LoadedAssetBundleData> GetData(AssetBundleType type) const;
    /// Appends a record even when one of the type exists (lookups keep finding the first), and saves.
    std::shared_ptr<LoadedAssetBundleData> AddData(AssetBundleType type, std::string version);
    /// Sets the version of the first record of the type and saves; nothing without one.
    void UpdateAssetBundleVersion(AssetBundleType type, std::string version);

private:
    std::shared_ptr<engine::PreferencesStore> preferences;
    std::shared_ptr<LoadedAssetBundleDataList> _data = std::make_shared<LoadedAssetBundleDataList>();
    GameWorkspace _workspace = GameWorkspace::Development;
};

}  // namespace quarry
