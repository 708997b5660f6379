/*
 * Keeps bundle records in a list and finds them by a linear search on their type. Updating,
 * unloading and the loaded check all go through that one lookup, so with two records of a type
 * they act on the earlier one.
 */
#include "model/bundles/AssetBundleListModel.hpp"

#include <algorithm>
#include <string>

#include "model/utils/LogUtils.hpp"

namespace quarry {

void AssetBundleListModel::AddAssetBundleVO(std::shared_ptr<IAssetBundle> assetBundle, AssetBundleType type) {
    _assetBundleList.push_back(std::make_shared<AssetBundleVO>(std::move(assetBundle), type));
    LogUtils::Log(*this, "Asset bundled Added! " + std::string(AssetBundleTypeName(type)));
}

std::shared_ptr<AssetBundleVO> AssetBundleListModel::GetAssetBundleVO(AssetBundleType type) const {
    const auto found = std::find_if(_assetBundleList.begin(), _assetBundleList.end(),
                                    [type](const std::shared_ptr<AssetBundleVO>& vo) { return vo->assetType == type; });
    return found == _assetBundleList.end() ? nullptr : *found;
}

void AssetBundleListModel::UpdateAssetBundle(AssetBundleType type, std::shared_ptr<IAssetBundle> assetBundle) {
    if (const std::shared_ptr<AssetBundleVO> vo = GetAssetBundleVO(type)) {
        vo->UpdateAssetBundle(std::move(assetBundle));
    }
}

void AssetBundleListModel::UnloadAssetBundle(AssetBundleType type) {
    if (const std::shared_ptr<AssetBundleVO> vo = GetAssetBundleVO(type)) {
        // The record keeps its place in the list, so a later `UpdateAssetBundle` can give it a new
        // handle.
        vo->Unload(true);
    }
}

bool AssetBundleListModel::IsAssetBundleLoaded(AssetBundleType type) const {
    const std::shared_ptr<AssetBundleVO> vo = GetAssetBundleVO(type);
    // False also for a registered bundle that has not been asked for a template since it got its
    // handle, so this is no test of registration.
    return vo && vo->hasLoaded;
}

}  // namespace quarry
