#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/Object.hpp"
#include "model/bundles/IAssetBundle.hpp"
#include "model/enums/AssetBundleType.hpp"

namespace quarry {

/// One registered content bundle.
class AssetBundleVO : public engine::Object {
public:
    AssetBundleVO(std::shared_ptr<IAssetBundle> assetBundle, AssetBundleType assetType)
        : assetBundle(std::move(assetBundle)), assetType(assetType) {}

    /// Marks the bundle as used and returns its template of that name; the caller instantiates it and takes the
    /// component it wants. Nothing, after an error line, when the bundle has no such template.
    [[nodiscard]] std::shared_ptr<const engine::Template> LoadAsset(std::string_view name);
    /// Unloads the bundle (with its loaded objects when asked) and lets go of it.
    void Unload(bool unloadAllAssets);
    /// A new handle, not yet used.
    void UpdateAssetBundle(std::shared_ptr<IAssetBundle> newAssetBundle);

    /// Nothing after an unload.
    std::shared_ptr<IAssetBundle> assetBundle;
    /// Whether a template has been loaded from the current handle.
    bool hasLoaded = false;
    AssetBundleType assetType = AssetBundleType::None;
};

}  // namespace quarry
