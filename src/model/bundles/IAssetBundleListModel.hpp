#pragma once

#include <memory>

#include "engine/scene/Object.hpp"
#include "model/enums/AssetBundleType.hpp"

namespace quarry {

class AssetBundleVO;
class IAssetBundle;

/// The loaded content bundles, by kind.
class IAssetBundleListModel : public virtual engine::Object {
public:
    /// Registers a loaded bundle; a second one of a kind is kept too, but lookups find the first.
    virtual void AddAssetBundleVO(std::shared_ptr<IAssetBundle> assetBundle, AssetBundleType type) = 0;
    /// The first registered bundle of the kind, or nothing.
    [[nodiscard]] virtual std::shared_ptr<AssetBundleVO> GetAssetBundleVO(AssetBundleType type) const = 0;
    /// Gives the kind's bundle a new handle; nothing when none is registered.
    virtual void UpdateAssetBundle(AssetBundleType type, std::shared_ptr<IAssetBundle> assetBundle) = 0;
    /// Unloads the kind's bundle with every object loaded from it; the record stays, without a handle.
    virtual void UnloadAssetBundle(AssetBundleType type) = 0;
    /// Whether the kind's bundle is registered and a template has been loaded from it.
    [[nodiscard]] virtual bool IsAssetBundleLoaded(AssetBundleType type) const = 0;
};

}  // namespace quarry
