/*
 * Builds the JSON body of a fetch from the device's platform, a workspace and a list of bundle
 * records. Make fills in the records and the version, which the constructors leave empty, and
 * ConvertToJson then writes everything into one string. The platform is fixed at construction.
 */
#include "startup/content/AssetBundleFetchData.hpp"

#include <nlohmann/json.hpp>

#include "engine/platform/IDeviceInfo.hpp"
#include "startup/content/AssetBundleUtils.hpp"

namespace quarry {

AssetBundleFetchData::AssetBundleFetchData(const engine::IDeviceInfo& device)
    : bundlePlatform(AssetBundleUtils::FetchPlatform(device)) {}

AssetBundleFetchData::AssetBundleFetchData(const engine::IDeviceInfo& device, GameWorkspace workspace)
    : bundlePlatform(AssetBundleUtils::FetchPlatform(device)), workspace(workspace) {}

AssetBundleFetchData AssetBundleFetchData::Make(const engine::IDeviceInfo& device, GameWorkspace workspace,
                                                std::vector<std::shared_ptr<LoadedAssetBundleData>> records) {
    AssetBundleFetchData data(device, workspace);
    data.dataList = std::move(records);
    data.appVersion = device.ApplicationVersion();
    return data;
}

std::string AssetBundleFetchData::ConvertToJson() const {
    // The plain json type would sort the members; the server reads them in this order.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    // No record may be null, as each is dereferenced here. Without records the list stays an empty
    // array, because it was created as one and not as the default null.
    for (const auto& data : dataList) {
        list.push_back({{"version", data->assetBundleVersion}, {"bundle_type", static_cast<int>(data->type)}});
    }
    nlohmann::ordered_json body;
    body["asset_bundle_list"] = std::move(list);
    body["app_version"] = appVersion;
    body["platform"] = Platform();
    body["workspace"] = Workspace();
    // Without an indent argument dump writes no blanks. It throws if a string is not valid UTF-8.
    return body.dump();
}

std::string AssetBundleFetchData::Platform() const {
    return AssetBundleUtils::LowerCase(AssetBundlePlatformName(bundlePlatform));
}

std::string AssetBundleFetchData::Workspace() const {
    return AssetBundleUtils::LowerCase(GameWorkspaceName(workspace));
}

}  // namespace quarry
