/*
 * Pairs a bundle handle with a flag for its use: asking for a template sets the flag, while
 * replacing or unloading the handle clears it.
 */
#include "model/bundles/AssetBundleVO.hpp"

#include <string>

#include "engine/resources/Template.hpp"
#include "model/utils/LogUtils.hpp"

namespace quarry {

std::shared_ptr<const engine::Template> AssetBundleVO::LoadAsset(std::string_view name) {
    // Set before the lookup, so a name that is not found still marks the bundle as used.
    hasLoaded = true;
    std::shared_ptr<const engine::Template> asset = assetBundle ? assetBundle->LoadTemplate(name) : nullptr;
    if (!asset) {
        LogUtils::LogError(*this, "Asset id not found in bundle! " + std::string(name));
    }
    return asset;
}

void AssetBundleVO::Unload(bool unloadAllAssets) {
    if (assetBundle) {
        assetBundle->Unload(unloadAllAssets);
    }
    assetBundle = nullptr;
    hasLoaded = false;
}

void AssetBundleVO::UpdateAssetBundle(std::shared_ptr<IAssetBundle> newAssetBundle) {
    assetBundle = std::move(newAssetBundle);
    hasLoaded = false;
}

}  // namespace quarry
