/*
 * Replaces the current scene with the roots described by a scene file. The text is loaded and
 * parsed into nodes first, so a file that cannot be used returns before the scene is touched. Then
 * the old scene is unloaded, a creation batch opens, the roots are created in file order, and
 * their references are resolved while the batch is still open.
 */
#include "engine/resources/SceneLoader.hpp"

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/log/Log.hpp"
#include "engine/loop/Engine.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/resources/TemplateInstantiation.hpp"
#include "engine/resources/TemplateNode.hpp"

namespace engine {

namespace {

std::optional<std::vector<TemplateNode>> ReadRoots(std::string_view path) {
    const std::optional<std::string> text = Resources::Load(path);
    if (!text) {
        Log::Error("Template", "cannot load the scene " + std::string(path) + ": no such resource");
        return std::nullopt;
    }
    const std::optional<nlohmann::json> document = TemplateNode::ReadDocument(*text, path);
    if (!document) {
        return std::nullopt;
    }
    const auto roots = document->find("roots");
    if (roots == document->end() || !roots->is_array()) {
        Log::Error("Template", "cannot load the scene " + std::string(path) + ": \"roots\" is not a list");
        return std::nullopt;
    }
    std::vector<TemplateNode> nodes;
    // A bad entry costs just itself: [{}, 3, {}] gives two nodes and one report. An empty list
    // gives an empty vector, not nullopt, so the scene is still unloaded.
    for (const nlohmann::json& root : *roots) {
        if (root.is_object()) {
            nodes.push_back(TemplateNode::Parse(root, path, ""));
        } else {
            TemplateNode::Report(path, "", "a root is not an object; skipped");
        }
    }
    return nodes;
}

}  // namespace

std::vector<std::shared_ptr<GameObject>> SceneLoader::LoadScene(std::string_view path,
                                                                const ComponentRegistry& registry) {
    const std::optional<std::vector<TemplateNode>> roots = ReadRoots(path);
    if (!roots) {
        return {};
    }
    Scene& scene = Engine::Current().GetScene();
    scene.Unload();
    const Scene::CreationBatch batch(scene);
    // One instantiation is shared by the roots, so that a path such as "../Other" can lead from
    // one root to another.
    TemplateInstantiation instantiation(std::string(path), registry);
    std::vector<std::shared_ptr<GameObject>> created;
    for (const TemplateNode& root : *roots) {
        created.push_back(instantiation.Create(scene, root, nullptr));
    }
    instantiation.ResolveReferences();
    return created;
}

}  // namespace engine
