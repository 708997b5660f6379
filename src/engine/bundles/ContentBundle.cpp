/*
 * Holds a bundle's templates by name and offers two ways to load one. The blocking load hands the
 * file to ContentBundleReader; the asynchronous one returns a request at once and queues the same
 * load for the next frame start, which then settles that request. A refused file yields null on
 * both paths.
 */
#include "engine/bundles/ContentBundle.hpp"

#include <utility>

#include "engine/bundles/ContentBundleReader.hpp"
#include "engine/bundles/ContentBundleRequest.hpp"
#include "engine/loop/NextFrameStart.hpp"

namespace engine {

ContentBundle::ContentBundle(int type, std::string name, std::string contentVersion, Templates templates)
    : type(type), name(std::move(name)), contentVersion(std::move(contentVersion)), templates(std::move(templates)) {}

std::shared_ptr<ContentBundle> ContentBundle::LoadFromFile(const std::filesystem::path& file, int expectedType,
                                                           const ComponentRegistry& registry) {
    return ContentBundleReader(expectedType, registry).ReadFile(file);
}

std::shared_ptr<ContentBundleRequest> ContentBundle::LoadFromFileAsync(Engine& engine, std::filesystem::path file,
                                                                       int expectedType,
                                                                       const ComponentRegistry& registry) {
    auto request = std::make_shared<ContentBundleRequest>(std::move(file));
    // The lambda shares ownership of the request, so it still exists when the load runs even if
    // the caller has dropped it; the registry is held by reference only.
    RunAtNextFrameStart(engine, [request, expectedType, &registry] {
        request->Complete(LoadFromFile(request->File(), expectedType, registry));
    });
    return request;
}

std::shared_ptr<const Template> ContentBundle::FindTemplate(std::string_view objectName) const {
    const auto found = templates.find(objectName);
    return found == templates.end() ? nullptr : found->second;
}

std::vector<std::string> ContentBundle::ObjectNames() const {
    std::vector<std::string> names;
    names.reserve(templates.size());
    for (const auto& entry : templates) {
        names.push_back(entry.first);
    }
    return names;
}

void ContentBundle::Unload() {
    // Drops only the map's shares; name, type and version stay readable.
    templates.clear();
    isLoaded = false;
}

}  // namespace engine
