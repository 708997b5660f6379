/*
 * Creates object trees from template nodes and connects them by path. Each node gets a slot in
 * `placed` while its description is built; closures in that description later fill the slot with
 * the real object and attach its components, whose factories may queue references. Resolving then
 * walks the slots, not the scene, so paths lead just to objects of this instantiation.
 */
#include "engine/resources/TemplateInstantiation.hpp"

#include <utility>

#include "engine/resources/ComponentRegistry.hpp"
#include "engine/resources/TemplateFields.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"

namespace engine {

TemplateInstantiation::TemplateInstantiation(std::string origin, const ComponentRegistry& registry)
    : origin(std::move(origin)), registry(registry) {}

std::shared_ptr<GameObject> TemplateInstantiation::Create(Scene& scene, const TemplateNode& top, GameObject* parent) {
    // Every node gets its slot while the description is built, so the closures can refer to it by index.
    return scene.Instantiate(Describe(top, kTopLevel), parent);
}

ObjectDescription TemplateInstantiation::Describe(const TemplateNode& node, std::size_t parent) {
    // The slot's index is the vector's size before the push. Indices are kept instead of
    // references to slots, because the recursion below grows `placed` and may move its elements.
    const std::size_t index = placed.size();
    const std::string path = parent == kTopLevel ? node.name : placed[parent].path + "/" + node.name;
    placed.push_back({nullptr, parent, node.name, path, {}});
    (parent == kTopLevel ? tops : placed[parent].children).push_back(index);

    ObjectDescription description;
    description.name = node.name;
    description.active = node.active;
    const TemplateFields transform(node.transform, "transform", *this, index);
    description.position = transform.ReadVector3("position", description.position);
    description.eulerAngles = transform.ReadVector3("rotation", description.eulerAngles);
    description.scale = transform.ReadVector3("scale", description.scale);
    // Listed ahead of the component closures. Until it has run, the slot's object is null and a
    // path to it counts as leading nowhere.
    description.components.push_back([this, index](GameObject& object) { placed[index].object = &object; });
    for (const TemplateNode::ComponentEntry& entry : node.components) {
        // The entry is captured by reference, so the TemplateNode tree must stay alive and unmoved
        // until the scene has run these closures.
        description.components.push_back(
            [this, index, &entry](GameObject& object) { AddComponent(index, entry, object); });
    }
    for (const TemplateNode& child : node.children) {
        description.children.push_back(Describe(child, index));
    }
    return description;
}

void TemplateInstantiation::AddComponent(std::size_t node, const TemplateNode::ComponentEntry& entry,
                                         GameObject& object) {
    const TemplateFields fields(entry.fields, entry.type, *this, node);
    // A null component from the registry is reported as an unknown type, and the object goes on
    // without it.
    if (auto component = registry.Create(entry.type, fields)) {
        object.AttachComponent(component);
    } else {
        Report(node, "unknown component type \"" + entry.type + "\"; skipped");
    }
}

void TemplateInstantiation::AddReference(std::size_t node, std::string description, std::string path,
                                         std::function<void(GameObject&)> assign) {
    references.push_back({node, std::move(description), std::move(path), std::move(assign)});
}

// An `assign` must not queue another reference, as growing the vector would invalidate this loop.
// Clearing at the end keeps a later call from assigning the same ones twice.
void TemplateInstantiation::ResolveReferences() {
    for (const PendingReference& reference : references) {
        if (GameObject* target = FindRelative(reference.node, reference.path)) {
            reference.assign(*target);
        } else {
            Report(reference.node, reference.description + ": \"" + reference.path + "\" leads to no object");
        }
    }
    references.clear();
}

void TemplateInstantiation::Report(std::size_t node, std::string_view message) const {
    TemplateNode::Report(origin, placed[node].path, message);
}

// Follows the path one step at a time. From Panel/Icon, "../Title/Label" goes up to Panel, down to
// its child Title and on to Label. Empty steps and "." stay in place, and a failed step ends the
// loop before kNotFound could be used as an index.
GameObject* TemplateInstantiation::FindRelative(std::size_t from, std::string_view path) const {
    std::size_t current = from;
    while (current != kNotFound) {
        const std::size_t slash = path.find('/');
        const std::string_view step = path.substr(0, slash);
        if (step == "..") {
            // A top's parent is kTopLevel, from where the next name is looked up among the tops; a
            // second ".." from there fails.
            current = current == kTopLevel ? kNotFound : placed[current].parent;
        } else if (!step.empty() && step != ".") {
            current = FindChildNamed(current, step);
        }
        if (slash == std::string_view::npos) {
            break;
        }
        path.remove_prefix(slash + 1);
    }
    // A path may end on the level above the tops, as ".." from a top does, but no object stands
    // there.
    return current == kNotFound || current == kTopLevel ? nullptr : placed[current].object;
}

// Gives the first match in the order of the template, so a later sibling of the same name cannot
// be reached by name.
std::size_t TemplateInstantiation::FindChildNamed(std::size_t parent, std::string_view name) const {
    for (std::size_t child : parent == kTopLevel ? tops : placed[parent].children) {
        if (placed[child].name == name) {
            return child;
        }
    }
    return kNotFound;
}

}  // namespace engine
