/*
 * Keeps one binding per view type and reports views that are triggered without one. ActivateRoot
 * and Trigger only inject or check, while BindViewType adds to the table and UnbindAll trims it.
 * Inject has to supply the injection binder before ActivateRoot meets a root component.
 */
#include "framework/MVCMediationBinder.hpp"

#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/TypeName.hpp"
#include "framework/IMVCRoot.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

namespace {

constexpr const char* kSender = "MVCMediationBinder";

/// A component reads "object name (Type)", anything else its type.
std::string TextOf(const engine::Object& view) {
    const auto* component = dynamic_cast<const engine::Component*>(&view);
    if (component != nullptr && component->HasGameObject()) {
        return component->GetGameObject().GetName() + " (" + engine::TypeNameOf(view) + ")";
    }
    return engine::TypeNameOf(view);
}

}  // namespace

MVCMediationBinder::MVCMediationBinder() = default;

MVCMediationBinder::~MVCMediationBinder() = default;

void MVCMediationBinder::Inject(toolkit::Injector& injector) {
    injector.Get(injectionBinder);
}

void MVCMediationBinder::ActivateRoot(const std::shared_ptr<engine::GameObject>& root) {
    if (!root) {
        engine::Log::Error(kSender, "Context Root either invalid or given null.Context Root cannot be null!");
        return;
    }
    if (const auto contextRoot = root->GetComponent<IMVCRoot>()) {
        injectionBinder->InjectInto(*contextRoot);
    }
}

void MVCMediationBinder::Trigger(MediationEvent /*event*/, const std::shared_ptr<engine::Object>& view) {
    if (!view) {
        return;
    }
    const engine::Object& object = *view;
    // typeid reads the object's dynamic type, and the lookup wants exactly that type: a binding
    // made for a base class of the view does not count.
    if (GetBinding(typeid(object)) == nullptr) {
        engine::Log::Error(kSender, "Hello there, you are trying to bind " + TextOf(object) +
                                        " without a mediation. This is not allowed.");
    }
}

void MVCMediationBinder::UnbindAll() {
    // Collected first and erased in a second pass, because erasing an entry during the range loop
    // would invalidate its iterator.
    std::vector<std::type_index> collected;
    for (const auto& [viewType, binding] : bindings) {
        if (!IsKept(viewType)) {
            collected.push_back(viewType);
        }
    }
    for (const std::type_index& viewType : collected) {
        bindings.erase(viewType);
    }
}

const MVCMediationBinding* MVCMediationBinder::GetBinding(std::type_index viewType) const {
    const auto found = bindings.find(viewType);
    return found == bindings.end() ? nullptr : &found->second;
}

MVCMediationBinding& MVCMediationBinder::BindViewType(std::type_index viewType) {
    // An existing binding is returned untouched, so binding a view type twice extends one mediator
    // list: To<A>() and later To<B>() give A, B. The reference survives later insertions, as
    // unordered_map never moves its elements.
    return bindings.try_emplace(viewType, viewType).first->second;
}

}  // namespace quarry
