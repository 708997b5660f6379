#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/resources/ComponentRegistry.hpp"
#include "engine/resources/TemplateNode.hpp"

namespace engine {

class GameObject;

/// A tree of scene objects to create again and again (a screen, a pooled view), read from its JSON form
/// (see docs/content.md).
class Template {
public:
    Template(std::string origin, TemplateNode top) : origin(std::move(origin)), top(std::move(top)) {}

    /// Nothing, after one error line, when the text is not JSON or its top is not an object. `origin` names the
    /// text in log lines (its resource path, its bundle entry).
    [[nodiscard]] static std::shared_ptr<const Template> Parse(std::string_view text, std::string_view origin);
    /// Blocking load of the resource at `path`; nothing, without a log line, when there is no such resource.
    [[nodiscard]] static std::shared_ptr<const Template> Load(std::string_view path);

    [[nodiscard]] const std::string& Origin() const { return origin; }
    [[nodiscard]] const TemplateNode& Top() const { return top; }

    /// Creates the tree under `parent` (a root of the current engine's scene when null) as one creation batch:
    /// references are resolved once every object exists, then Awake and OnEnable run in creation order.
    /// Parts the registry does not know are skipped with an error line.
    std::shared_ptr<GameObject> Instantiate(GameObject* parent = nullptr,
                                            const ComponentRegistry& registry = ComponentRegistry::Shared()) const;

private:
    std::string origin;
    TemplateNode top;
};

}  // namespace engine
