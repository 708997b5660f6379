#pragma once

#include <filesystem>
#include <memory>

#include "engine/scene/Object.hpp"
#include "model/enums/AssetBundleType.hpp"
#include "startup/content/ContentRequestLimits.hpp"

namespace engine {
class ComponentRegistry;
class ContentBundle;
class ContentBundleRequest;
class Engine;
class Files;
class WebClient;
}  // namespace engine

namespace quarry {

/// The engine services content delivery works with, as one injectable object: the game's folders, its web
/// client and the loading of bundle files.
/// Warning: the engine, the web client and the registry must outlive it.
class ContentServices final : public engine::Object {
public:
    ContentServices(engine::Engine& engine, std::shared_ptr<const engine::Files> files, engine::WebClient& web,
                    const engine::ComponentRegistry& registry, ContentRequestLimits limits = {})
        : engine(engine), files(std::move(files)), web(web), registry(registry), limits(limits) {}

    [[nodiscard]] const engine::Files& Files() const { return *files; }
    [[nodiscard]] engine::WebClient& Web() const { return web; }
    /// For the fetch and the HEAD of a download.
    [[nodiscard]] const engine::WebLimits& RequestLimits() const { return limits.request; }
    /// For a bundle streamed into its file.
    [[nodiscard]] const engine::WebLimits& DownloadLimits() const { return limits.download; }

    // --- Bundle files ---
    /// Done at the start of a later frame; its bundle is nothing when the file is not a bundle of that type.
    [[nodiscard]] std::shared_ptr<engine::ContentBundleRequest> LoadBundleAsync(std::filesystem::path file,
                                                                                AssetBundleType type) const;
    /// Blocking; nothing, after one error line, when the file is not a bundle of that type.
    [[nodiscard]] std::shared_ptr<engine::ContentBundle> LoadBundle(const std::filesystem::path& file,
                                                                    AssetBundleType type) const;

private:
    engine::Engine& engine;
    std::shared_ptr<const engine::Files> files;
    engine::WebClient& web;
    const engine::ComponentRegistry& registry;
    ContentRequestLimits limits;
};

}  // namespace quarry
