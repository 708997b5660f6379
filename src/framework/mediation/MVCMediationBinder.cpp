/*
 * Attaches mediators to views and passes view events on to them. On AWAKE, Trigger looks up the
 * binding for the view's exact type and MapView applies each bound mediator type; later events go
 * straight to the mediators already made. Component mediators are kept by the view itself, lite
 * ones in a table here under the view's address. Every new mediator goes through PreRegister,
 * injection and OnRegister in that order, except that a component which is no true mediator is
 * only injected.
 */
#include "framework/mediation/MVCMediationBinder.hpp"

#include <string>
#include <typeindex>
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

/// The run-time type a view is bound by.
std::type_index ExactTypeOf(const engine::Object& view) {
    // typeid on a reference gives the derived type, so a subclass of a bound view does not match
    // the binding of its base.
    return typeid(view);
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
    // A root object without an IMVCRoot component is passed over silently; only a null root is
    // reported.
    if (const auto contextRoot = root->GetComponent<IMVCRoot>()) {
        injectionBinder->InjectInto(*contextRoot);
    }
}

void MVCMediationBinder::Trigger(MediationEvent event, const std::shared_ptr<engine::Object>& view) {
    if (!view) {
        return;
    }
    const auto mvcView = std::dynamic_pointer_cast<MVCView>(view);
    // The view keeps its mediators, so they hear of it from whichever context it asks now: it may have moved
    // under another context's root since they were made.
    if (event != MediationEvent::AWAKE && mvcView) {
        const auto mediators = mvcView->Mediators();
        TellMediators(event, mediators);
        // The lite call stands first so that it runs even when component mediators exist; the
        // other way round, the short circuit would keep the event from the lite mediator.
        if (TellMediatorLite(event, *mvcView) || !mediators.empty()) {
            return;
        }
    }
    // Reached by AWAKE, by objects that are no MVCView, and by later events of a view without
    // mediators. A null binding covers both a wrong type and an unbound view.
    const MVCMediationBinding* binding = mvcView ? GetBinding(ExactTypeOf(*mvcView)) : nullptr;
    if (binding == nullptr) {
        engine::Log::Error(kSender, "Hello there, you are trying to bind " + TextOf(*view) +
                                        " without a mediation. This is not allowed.");
        return;
    }
    // A later event for a bound view that has no mediators ends here without a log line.
    if (event == MediationEvent::AWAKE) {
        MapView(mvcView, *binding);
    }
}

void MVCMediationBinder::UnbindAll() {
    // Types are gathered first and erased afterwards, because erasing inside the loop would
    // invalidate the iterator it stands on.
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
    // try_emplace leaves an existing binding untouched, so binding a view type again returns the
    // same binding and adds to its mediators.
    return bindings.try_emplace(viewType, viewType, viewKey).first->second;
}

void MVCMediationBinder::MapView(const std::shared_ptr<MVCView>& view, const MVCMediationBinding& binding) {
    // A copy: a mediator's registration may bind more mediator types to this view type.
    const std::vector<MediatorType> mediatorTypes = binding.Mediators();
    for (const MediatorType& mediatorType : mediatorTypes) {
        // Checked per entry as the loop goes: with mediators A and then the view type itself, A is
        // already attached when this throws.
        if (mediatorType.type == binding.ViewType()) {
            throw toolkit::MediationException(
                toolkit::MediationExceptionType::ViewBoundToItself,
                engine::TypeNameOf(*view) + "mapped to itself. The result would be a stack overflow.");
        }
        ApplyMediationToView(binding, view, mediatorType);
    }
}

void MVCMediationBinder::ApplyMediationToView(const MVCMediationBinding& binding, const std::shared_ptr<MVCView>& view,
                                              const MediatorType& mediatorType) {
    if (mediatorType.createLite != nullptr) {
        ApplyMediatorLite(binding, view, mediatorType);
        return;
    }
    // Keeps a view object that already carries this mediator from getting a second one. Components
    // that are no true mediators skip the check.
    if (mediatorType.isTrueMediator && HasMediator(*view, mediatorType)) {
        return;
    }
    const std::shared_ptr<engine::Component> mediator = CreateMediator(*view, mediatorType);
    if (!mediator) {
        ThrowNullMediatorError(*view, mediatorType);
    }
    // The view holds the mediator before any of its callbacks run, so it is already listed if
    // registration raises an event for the view.
    view->AddMediator(mediator);
    toolkit::IMediator* trueMediator = mediatorType.isTrueMediator ? AsMediator(mediator) : nullptr;
    if (trueMediator != nullptr) {
        trueMediator->PreRegister();
    }
    // The cast gives null for a component that takes no injection; InjectWithView accepts that and
    // still injects the view.
    InjectWithView(dynamic_cast<toolkit::IInjectable*>(mediator.get()), binding, view);
    if (trueMediator != nullptr) {
        trueMediator->OnRegister();
    }
}

void MVCMediationBinder::ApplyMediatorLite(const MVCMediationBinding& binding, const std::shared_ptr<MVCView>& view,
                                           const MediatorType& mediatorType) {
    // One lite mediator per view: with two lite types bound, the first is made and the second is
    // skipped.
    if (_mediatorLites.contains(view.get())) {
        return;
    }
    const std::shared_ptr<MediatorLite> mediator = mediatorType.createLite();
    // Entered before injection and registration, so an event raised meanwhile already reaches the
    // mediator.
    _mediatorLites.emplace(view.get(), mediator);
    mediator->PreRegister();
    InjectWithView(mediator.get(), binding, view);
    mediator->OnRegister();
}

void MVCMediationBinder::InjectWithView(toolkit::IInjectable* mediator, const MVCMediationBinding& binding,
                                        const std::shared_ptr<MVCView>& view) {
    // The view reaches the mediator through the injector's overlay: it is never bound into the context.
    toolkit::InjectionOverlay overlay;
    // The view is offered under the binding's abstraction if it has one, else under its own type;
    // the mediator has to ask for that same key.
    overlay.Offer(binding.Abstraction().value_or(binding.ViewKey()),
                  toolkit::Value(std::static_pointer_cast<engine::Object>(view)));
    if (mediator != nullptr) {
        injectionBinder->InjectInto(*mediator, &overlay);
    }
    // Runs once for each mediator applied, so an injectable view that gets two mediators is
    // injected twice.
    if (view->isInjectable()) {
        injectionBinder->InjectInto(*view, &overlay);
    }
}

bool MVCMediationBinder::TellMediatorLite(MediationEvent event, const MVCView& view) {
    const auto found = _mediatorLites.find(&view);
    if (found == _mediatorLites.end()) {
        return false;
    }
    // Held here: a removed mediator leaves the table before its OnRemove runs.
    const std::shared_ptr<MediatorLite> mediator = found->second;
    if (event == MediationEvent::DESTROYED) {
        // The table is keyed by address, so an entry left behind could be taken for a new view
        // created at the same place. The iterator is invalid from here on.
        _mediatorLites.erase(found);
    }
    TellMediator(event, *mediator);
    // True means that a lite mediator exists, even for an event that calls nothing on it; Trigger
    // then skips the missing-binding error.
    return true;
}

void MVCMediationBinder::TellMediators(MediationEvent event,
                                       const std::vector<std::shared_ptr<engine::Component>>& mediators) {
    for (const auto& mediator : mediators) {
        // Components that are no IMediator stay in the view's list but hear no events.
        if (toolkit::IMediator* trueMediator = AsMediator(mediator)) {
            TellMediator(event, *trueMediator);
        }
    }
}

void MVCMediationBinder::TellMediator(MediationEvent event, toolkit::IMediator& mediator) {
    switch (event) {
        case MediationEvent::AWAKE:
            // Nothing to tell: registration during mapping already covers the awakening.
            break;
        case MediationEvent::DESTROYED:
            mediator.OnRemove();
            break;
        case MediationEvent::ENABLED:
            mediator.OnEnabled();
            break;
        case MediationEvent::DISABLED:
            mediator.OnDisabled();
            break;
    }
}

bool MVCMediationBinder::HasMediator(const MVCView& view, const MediatorType& mediatorType) {
    return mediatorType.isCarriedBy != nullptr && mediatorType.isCarriedBy(view.GetGameObject());
}

std::shared_ptr<engine::Component> MVCMediationBinder::CreateMediator(const MVCView& view,
                                                                      const MediatorType& mediatorType) {
    // A mediator type without a create function gives null, which the caller turns into an
    // exception.
    return mediatorType.create != nullptr ? mediatorType.create(view.GetGameObject()) : nullptr;
}

void MVCMediationBinder::ThrowNullMediatorError(const engine::Object& view, const MediatorType& mediatorType) {
    const std::string mediatorName = mediatorType.name();
    throw toolkit::MediationException(
        toolkit::MediationExceptionType::NullMediator,
        "The view: " + engine::TypeNameOf(view) + " is mapped to mediator: " + mediatorName +
            ". Adding the mediator gave nothing, because " + mediatorName + " is not a scene component.");
}

}  // namespace quarry
