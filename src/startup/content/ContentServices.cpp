/*
 * Forwards bundle loading to the engine, either as a request or blocking, and adds the component
 * registry and the bundle type as a plain number.
 */
#include "startup/content/ContentServices.hpp"

#include "engine/bundles/ContentBundle.hpp"
#include "engine/bundles/ContentBundleRequest.hpp"

namespace quarry {

// Unlike the blocking load, this one also needs the engine. The path is taken by value so that it
// can be moved on.
std::shared_ptr<engine::ContentBundleRequest> ContentServices::LoadBundleAsync(std::filesystem::path file,
                                                                               AssetBundleType type) const {
    return engine::ContentBundle::LoadFromFileAsync(engine, std::move(file), static_cast<int>(type), registry);
}

std::shared_ptr<engine::ContentBundle> ContentServices::LoadBundle(const std::filesystem::path& file,
                                                                   AssetBundleType type) const {
    return engine::ContentBundle::LoadFromFile(file, static_cast<int>(type), registry);
}

}  // namespace quarry
