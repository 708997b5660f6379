#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/resources/TemplateFields.hpp"
#include "engine/scene/Component.hpp"

namespace engine {

/// Which component a template's type name makes: a factory per name creates the component and reads its fields.
class ComponentRegistry {
public:
    using Factory = std::function<std::shared_ptr<Component>(const TemplateFields& fields)>;

    /// The registry templates and scenes use unless given another; it knows the engine's own components.
    [[nodiscard]] static ComponentRegistry& Shared();

    /// The engine's components under their class names: "Canvas", "RectTransform", "CanvasGroup", "Image",
    /// "Text", "Button", "Camera", "Animator", "ParticleEffect", "Timeline", "BlendShapes", "ShapeRenderer",
    /// "SpriteRenderer".
    void RegisterEngineComponents();

    /// Warning: a name is registered once.
    void Register(std::string typeName, Factory factory);

    /// A default-constructed T that reads its fields with `void ReadFields(const TemplateFields&)`, if it has one.
    template <typename T>
    void Register(std::string typeName) {
        Register(std::move(typeName), [](const TemplateFields& fields) -> std::shared_ptr<Component> {
            auto component = std::make_shared<T>();
            if constexpr (requires { component->ReadFields(fields); }) {
                component->ReadFields(fields);
            }
            return component;
        });
    }

    [[nodiscard]] bool Has(std::string_view typeName) const;
    /// Nothing for an unregistered name.
    [[nodiscard]] std::shared_ptr<Component> Create(std::string_view typeName, const TemplateFields& fields) const;

private:
    std::map<std::string, Factory, std::less<>> factories;
};

}  // namespace engine
