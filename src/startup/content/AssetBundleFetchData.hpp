#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Object.hpp"
#include "model/bundles/LoadedAssetBundleData.hpp"
#include "model/enums/AssetBundlePlatform.hpp"
#include "model/enums/GameWorkspace.hpp"

namespace engine {
class IDeviceInfo;
}

namespace quarry {

/// The body of a fetch: the cached bundle versions, the game's version, its platform and workspace.
class AssetBundleFetchData : public engine::Object {
public:
    /// The platform from the device; the workspace Development.
    explicit AssetBundleFetchData(const engine::IDeviceInfo& device);
    AssetBundleFetchData(const engine::IDeviceInfo& device, GameWorkspace workspace);
    /// The body the game sends: these records and the device's application version.
    [[nodiscard]] static AssetBundleFetchData Make(const engine::IDeviceInfo& device, GameWorkspace workspace,
                                                   std::vector<std::shared_ptr<LoadedAssetBundleData>> records);

    /// {"asset_bundle_list":[{"version","bundle_type"}...],"app_version","platform","workspace"}, in that order,
    /// without blanks; the platform and workspace as lower-case names.
    [[nodiscard]] std::string ConvertToJson() const;
    [[nodiscard]] std::string Platform() const;
    [[nodiscard]] std::string Workspace() const;

    std::vector<std::shared_ptr<LoadedAssetBundleData>> dataList;
    std::string appVersion;

private:
    AssetBundlePlatform bundlePlatform;
    GameWorkspace workspace = GameWorkspace::Development;
};

}  // namespace quarry
