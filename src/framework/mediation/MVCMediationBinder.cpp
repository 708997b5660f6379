#include "framework/mediation/MVCMediationBinder.hpp"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/log/Log.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/TypeName.hpp"
#include "framework/context/IMVCRoot.hpp"
#include "framework/mediation/MVCView.hpp"
#include "toolkit/InjectionOverlay.hpp"
#include "toolkit/Injector.hpp"
#include "toolkit/MediationException.hpp"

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

/// The scene object a view's mediators go on; null for a view that is no component.
engine::GameObject* ObjectOf(const std::shared_ptr<engine::Object>& view) {
    const auto* component = dynamic_cast<const engine::Component*>(view.get());
    return component != nullptr && component->HasGameObject() ? &component->GetGameObject() : nullptr;
}

toolkit::IMediator* AsMediator(const std::shared_ptr<engine::Component>& component) {
    return dynamic_cast<toolkit::IMediator*>(component.get());
}

}  // namespace

MVCMediationBinder::MVCMediationBinder() = default;

MVCMediationBinder::~MVCMediationBinder() = default;

void MVCMediationBinder::Inject(toolkit::Injector& injector) {
    injector.Get(injectionBinder);
}

void MVCMediationBinder::ActivateRoot(const std::shared_ptr<engine::GameObject>& root) {
    if (!root) {
        engine::Log::Error(kSender,
                           "Context Root either invalid or given "
                           "null.Context Root cannot be null!");
        return;
    }
    if (const auto contextRoot = root->GetComponent<IMVCRoot>()) {
        injectionBinder->InjectInto(*contextRoot);
    }
}

void MVCMediationBinder::Trigger(MediationEvent event, const std::shared_ptr<engine::Object>& view) {
    if (!view) {
        return;
    }
    const engine::Object& object = *view;
    const MVCMediationBinding* binding = GetBinding(typeid(object));
    if (binding == nullptr) {
        engine::Log::Error(kSender, "Hello there, you are trying to bind " + TextOf(object) +
                                        " without a mediation. This is not allowed.");
        return;
    }
    switch (event) {
        case MediationEvent::AWAKE:
            MapView(view, *binding);
            break;
        case MediationEvent::DESTROYED:
            TriggerInBindings(view, *binding, &MVCMediationBinder::DestroyMediator);
            break;
        case MediationEvent::ENABLED:
            TriggerInBindings(view, *binding, &MVCMediationBinder::EnableMediator);
            break;
        case MediationEvent::DISABLED:
            TriggerInBindings(view, *binding, &MVCMediationBinder::DisableMediator);
            break;
    }
}

void MVCMediationBinder::UnbindAll() {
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

MVCMediationBinding& MVCMediationBinder::BindViewType(std::type_index viewType, toolkit::TypeKey viewKey) {
    return bindings.try_emplace(viewType, viewType, viewKey).first->second;
}

void MVCMediationBinder::MapView(const std::shared_ptr<engine::Object>& view, const MVCMediationBinding& binding) {
    // A copy: a mediator's registration may bind more mediator types to this view type.
    const std::vector<MediatorType> mediatorTypes = binding.Mediators();
    for (const MediatorType& mediatorType : mediatorTypes) {
        if (mediatorType.type == binding.ViewType()) {
            throw toolkit::MediationException(
                toolkit::MediationExceptionType::ViewBoundToItself,
                engine::TypeNameOf(*view) + "mapped to itself. The result would be a stack overflow.");
        }
        ApplyMediationToView(binding, view, mediatorType);
    }
}

void MVCMediationBinder::ApplyMediationToView(const MVCMediationBinding& binding,
                                              const std::shared_ptr<engine::Object>& view,
                                              const MediatorType& mediatorType) {
    if (mediatorType.isTrueMediator && HasMediator(view, mediatorType)) {
        return;
    }
    const std::shared_ptr<engine::Component> mediator = CreateMediator(view, mediatorType);
    if (!mediator) {
        ThrowNullMediatorError(*view, mediatorType);
    }
    toolkit::IMediator* trueMediator = mediatorType.isTrueMediator ? AsMediator(mediator) : nullptr;
    if (trueMediator != nullptr) {
        trueMediator->PreRegister();
    }
    // The view reaches the mediator through the injector's overlay: it is never bound into the context.
    toolkit::InjectionOverlay overlay;
    overlay.Offer(binding.Abstraction().value_or(binding.ViewKey()), toolkit::Value(view));
    if (auto* injectable = dynamic_cast<toolkit::IInjectable*>(mediator.get())) {
        injectionBinder->InjectInto(*injectable, &overlay);
    }
    if (auto* mvcView = dynamic_cast<MVCView*>(view.get()); mvcView != nullptr && mvcView->isInjectable()) {
        injectionBinder->InjectInto(*mvcView, &overlay);
    }
    if (trueMediator != nullptr) {
        trueMediator->OnRegister();
    }
}

void MVCMediationBinder::TriggerInBindings(const std::shared_ptr<engine::Object>& view,
                                           const MVCMediationBinding& binding, MediatorAction action) {
    const std::vector<MediatorType> mediatorTypes = binding.Mediators();
    for (const MediatorType& mediatorType : mediatorTypes) {
        (this->*action)(view, mediatorType);
    }
}

bool MVCMediationBinder::HasMediator(const std::shared_ptr<engine::Object>& view,
                                     const MediatorType& mediatorType) const {
    const engine::GameObject* object = ObjectOf(view);
    return object != nullptr && mediatorType.isCarriedBy != nullptr && mediatorType.isCarriedBy(*object);
}

std::shared_ptr<engine::Component> MVCMediationBinder::CreateMediator(const std::shared_ptr<engine::Object>& view,
                                                                      const MediatorType& mediatorType) {
    engine::GameObject* object = ObjectOf(view);
    if (object == nullptr || mediatorType.create == nullptr) {
        return nullptr;
    }
    std::shared_ptr<engine::Component> mediator = mediatorType.create(*object);
    auto& made = madeMediators[view];
    std::erase_if(made, [&mediatorType](const Made& entry) { return entry.type == mediatorType.type; });
    made.push_back(Made{mediatorType.type, mediator});
    return mediator;
}

void MVCMediationBinder::DestroyMediator(const std::shared_ptr<engine::Object>& view,
                                         const MediatorType& mediatorType) {
    const std::shared_ptr<engine::Component> mediator = MadeMediator(view, mediatorType);
    if (const auto found = madeMediators.find(view); found != madeMediators.end()) {
        std::erase_if(found->second, [&mediatorType](const Made& entry) { return entry.type == mediatorType.type; });
        if (found->second.empty()) {
            madeMediators.erase(found);
        }
    }
    if (toolkit::IMediator* trueMediator = AsMediator(mediator)) {
        trueMediator->OnRemove();
    }
}

void MVCMediationBinder::EnableMediator(const std::shared_ptr<engine::Object>& view, const MediatorType& mediatorType) {
    if (toolkit::IMediator* trueMediator = AsMediator(MadeMediator(view, mediatorType))) {
        trueMediator->OnEnabled();
    }
}

void MVCMediationBinder::DisableMediator(const std::shared_ptr<engine::Object>& view,
                                         const MediatorType& mediatorType) {
    if (toolkit::IMediator* trueMediator = AsMediator(MadeMediator(view, mediatorType))) {
        trueMediator->OnDisabled();
    }
}

void MVCMediationBinder::ThrowNullMediatorError(const engine::Object& view, const MediatorType& mediatorType) {
    const std::string mediatorName = mediatorType.name();
    throw toolkit::MediationException(
        toolkit::MediationExceptionType::NullMediator,
        "The view: " + engine::TypeNameOf(view) + " is mapped to mediator: " + mediatorName +
            ". Adding the mediator gave nothing, because " + mediatorName + " is not a scene component.");
}

std::shared_ptr<engine::Component> MVCMediationBinder::MadeMediator(const std::shared_ptr<engine::Object>& view,
                                                                    const MediatorType& mediatorType) const {
    const auto found = madeMediators.find(view);
    if (found == madeMediators.end()) {
        return nullptr;
    }
    for (const Made& entry : found->second) {
        if (entry.type == mediatorType.type) {
            return entry.mediator.lock();
        }
    }
    return nullptr;
}

}  // namespace quarry
