#pragma once

#include <memory>
#include <string_view>

#include "model/bundles/IAssetBundle.hpp"

namespace engine {
class ContentBundle;
}

namespace quarry {

/// A loaded engine content bundle as the game's asset bundle. After `Unload` (with either flag) it gives no
/// template; templates handed out earlier, and objects made from them, stay valid.
class ContentAssetBundle final : public IAssetBundle {
public:
    explicit ContentAssetBundle(std::shared_ptr<engine::ContentBundle> bundle) : bundle(std::move(bundle)) {}

    [[nodiscard]] std::shared_ptr<const engine::Template> LoadTemplate(std::string_view name) override;
    void Unload(bool unloadAllLoadedObjects) override;

    /// Nothing once unloaded.
    [[nodiscard]] const std::shared_ptr<engine::ContentBundle>& Bundle() const { return bundle; }

private:
    std::shared_ptr<engine::ContentBundle> bundle;
};

}  // namespace quarry
