/*
 * Maps type names to factories and makes components through them. Shared fills one registry with
 * the engine's types on first use; Create looks up a name and runs its factory on the given
 * fields. A name has to be registered before a template that uses it is created.
 */
#include "engine/resources/ComponentRegistry.hpp"

#include <cassert>

#include "engine/animation/Animator.hpp"
#include "engine/animation/BlendShapes.hpp"
#include "engine/animation/ParticleEffect.hpp"
#include "engine/animation/Timeline.hpp"
#include "engine/camera/Camera.hpp"
#include "engine/render/ShapeRenderer.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

namespace engine {

ComponentRegistry& ComponentRegistry::Shared() {
    // The registry is filled before the static counts as initialised, so no caller sees it half
    // filled, even with several threads. That covers the first call only: later Register calls
    // take no lock.
    static ComponentRegistry registry = [] {
        ComponentRegistry engineTypes;
        engineTypes.RegisterEngineComponents();
        return engineTypes;
    }();
    return registry;
}

// Meant for a registry that lacks these names; calling it again, or on Shared, trips the assert in
// Register.
void ComponentRegistry::RegisterEngineComponents() {
    Register<Canvas>("Canvas");
    Register<RectTransform>("RectTransform");
    Register<CanvasGroup>("CanvasGroup");
    Register<Image>("Image");
    Register<Text>("Text");
    Register<Button>("Button");
    Register<Camera>("Camera");
    Register<Animator>("Animator");
    Register<ParticleEffect>("ParticleEffect");
    Register<Timeline>("Timeline");
    Register<BlendShapes>("BlendShapes");
    Register<ShapeRenderer>("ShapeRenderer");
    Register<SpriteRenderer>("SpriteRenderer");
}

void ComponentRegistry::Register(std::string typeName, Factory factory) {
    // With NDEBUG the assert is gone and a repeated name replaces the earlier factory.
    assert(!Has(typeName) && "a component type name is registered once");
    factories.insert_or_assign(std::move(typeName), std::move(factory));
}

bool ComponentRegistry::Has(std::string_view typeName) const {
    // The map's std::less<> compares a string_view directly, without building a string for each
    // lookup.
    return factories.find(typeName) != factories.end();
}

std::shared_ptr<Component> ComponentRegistry::Create(std::string_view typeName, const TemplateFields& fields) const {
    const auto found = factories.find(typeName);
    return found == factories.end() ? nullptr : found->second(fields);
}

}  // namespace engine
