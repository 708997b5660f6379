#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Object.hpp"

namespace engine {

class ComponentRegistry;
class ContentBundleRequest;
class Engine;
class Template;

/// A loaded content bundle: the named objects of one bundle file (templates today; see docs/content.md), read
/// whole and checked by `ContentBundleReader`. It keeps nothing open on its file. Templates handed out stay
/// valid with their holders after `Unload`, so unloading or replacing a bundle never breaks an object already in
/// the scene.
class ContentBundle final : public Object {
public:
    using Templates = std::map<std::string, std::shared_ptr<const Template>, std::less<>>;

    ContentBundle(int type, std::string name, std::string contentVersion, Templates templates);

    // --- Loading ---
    /// Blocking: the bundle in `file` when it is one of `expectedType` whose components `registry` knows;
    /// nothing after one error line otherwise.
    [[nodiscard]] static std::shared_ptr<ContentBundle> LoadFromFile(const std::filesystem::path& file,
                                                                     int expectedType,
                                                                     const ComponentRegistry& registry);
    /// The same load, done at the start of the next frame of `engine`, never within this call.
    /// Warning: the registry must outlive the request.
    [[nodiscard]] static std::shared_ptr<ContentBundleRequest> LoadFromFileAsync(Engine& engine,
                                                                                 std::filesystem::path file,
                                                                                 int expectedType,
                                                                                 const ComponentRegistry& registry);

    // --- Contents ---
    /// The bundle type, a plain number to the engine (the game names them).
    [[nodiscard]] int Type() const { return type; }
    [[nodiscard]] const std::string& Name() const { return name; }
    [[nodiscard]] const std::string& ContentVersion() const { return contentVersion; }
    /// The template of exactly that name; nothing when there is none or the bundle is unloaded.
    [[nodiscard]] std::shared_ptr<const Template> FindTemplate(std::string_view objectName) const;
    /// In name order; empty once unloaded.
    [[nodiscard]] std::vector<std::string> ObjectNames() const;
    [[nodiscard]] bool IsLoaded() const { return isLoaded; }
    /// Lets go of every object.
    void Unload();

private:
    int type;
    std::string name;
    std::string contentVersion;
    Templates templates;
    bool isLoaded = true;
};

}  // namespace engine
