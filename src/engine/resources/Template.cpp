/*
 * Turns a JSON text into a shared, immutable template and creates object trees from it. Parsing
 * yields a tree of nodes that is kept; each instantiation walks that tree to create the objects,
 * then resolves the references between them.
 */
#include "engine/resources/Template.hpp"

#include <nlohmann/json.hpp>

#include "engine/loop/Engine.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/resources/TemplateInstantiation.hpp"
#include "engine/scene/GameObject.hpp"

namespace engine {

std::shared_ptr<const Template> Template::Parse(std::string_view text, std::string_view origin) {
    const std::optional<nlohmann::json> json = TemplateNode::ReadDocument(text, origin);
    return json ? std::make_shared<const Template>(std::string(origin), TemplateNode::Parse(*json, origin, ""))
                : nullptr;
}

std::shared_ptr<const Template> Template::Load(std::string_view path) {
    const std::optional<std::string> text = Resources::Load(path);
    return text ? Parse(*text, path) : nullptr;
}

std::shared_ptr<GameObject> Template::Instantiate(GameObject* parent, const ComponentRegistry& registry) const {
    Scene& scene = parent ? parent->GetScene() : Engine::Current().GetScene();
    // The outer batch keeps Awake back until the references below are in place.
    const Scene::CreationBatch batch(scene);
    // Made anew for each call, so slots and pending references of one copy never mix with
    // another's. Its one top is this tree, so paths cannot reach other children of `parent`.
    TemplateInstantiation instantiation(origin, registry);
    auto object = instantiation.Create(scene, top, parent);
    instantiation.ResolveReferences();
    return object;
}

}  // namespace engine
