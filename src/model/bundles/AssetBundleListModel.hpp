/*
 * Holds the bundle records by shared pointer in a list searched by type. What `GetAssetBundleVO`
 * returns is the list's own record, so a handle replaced or unloaded through it shows in later
 * lookups too.
 */
#pragma once

#include <memory>
#include <vector>

#include "model/bundles/AssetBundleVO.hpp"
#include "model/bundles/IAssetBundleListModel.hpp"

namespace quarry {

class AssetBundleListModel : public IAssetBundleListModel {
public:
    void AddAssetBundleVO(std::shared_ptr<IAssetBundle> assetBundle, AssetBundleType type) override;
    [[nodiscard]] std::shared_ptr<AssetBundleVO> GetAssetBundleVO(AssetBundleType type) const override;
    void UpdateAssetBundle(AssetBundleType type, std::shared_ptr<IAssetBundle> assetBundle) override;
    void UnloadAssetBundle(AssetBundleType type) override;
    [[nodiscard]] bool IsAssetBundleLoaded(AssetBundleType type) const override;

private:
    /// In order of registration; records are never removed.
    std::vector<std::shared_ptr<AssetBundleVO>> _assetBundleList;
};

}  // namespace quarry
