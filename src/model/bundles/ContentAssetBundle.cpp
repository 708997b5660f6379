#include "model/bundles/ContentAssetBundle.hpp"

#include "engine/bundles/ContentBundle.hpp"

namespace quarry {

std::shared_ptr<const engine::Template> ContentAssetBundle::LoadTemplate(std::string_view name) {
    return bundle ? bundle->FindTemplate(name) : nullptr;
}

void ContentAssetBundle::Unload(bool) {
    // Objects made from the bundle own what they use, so both kinds of unload only let go of the bundle.
    if (bundle) {
        bundle->Unload();
    }
    bundle = nullptr;
}

}  // namespace quarry
