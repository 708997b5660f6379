#pragma once

#include <map>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "framework/context/FrameworkBinder.hpp"
#include "framework/mediation/IMVCMediationBinder.hpp"
#include "toolkit/IInjectable.hpp"
#include "toolkit/InjectionBinder.hpp"

namespace engine {
class Component;
}

namespace quarry {

/// The mediation binder of every context. A view is bound by its exact run-time type: a view whose type has no binding
/// gets no mediator, even when a base type of it is bound.
/// Order, on a view's AWAKE: for each mediator type of the binding, in order, the mediator is created (at most one of
/// each type per view), pre-registered, injected with the view under the view's type (or the binding's abstraction)
/// and registered. DESTROYED, ENABLED and DISABLED pass OnRemove, OnEnabled and OnDisabled to the mediators this
/// binder made for the view, in binding order.
/// Warning: a view type bound to itself, or to a type that is not a scene component, throws MediationException out of
/// the view's registration.
class MVCMediationBinder final : public IMVCMediationBinder, public FrameworkBinder, public toolkit::IInjectable {
public:
    MVCMediationBinder();
    ~MVCMediationBinder() override;

    void Inject(toolkit::Injector& injector) override;

    void ActivateRoot(const std::shared_ptr<engine::GameObject>& root) override;
    void Trigger(MediationEvent event, const std::shared_ptr<engine::Object>& view) override;
    /// Unbinds every view type outside the kept core types.
    void UnbindAll() override;

    /// Null when the view type has no binding.
    [[nodiscard]] const MVCMediationBinding* GetBinding(std::type_index viewType) const;

protected:
    MVCMediationBinding& BindViewType(std::type_index viewType, toolkit::TypeKey viewKey) override;

private:
    using MediatorType = MVCMediationBinding::MediatorType;
    using MediatorAction = void (MVCMediationBinder::*)(const std::shared_ptr<engine::Object>&, const MediatorType&);

    void MapView(const std::shared_ptr<engine::Object>& view, const MVCMediationBinding& binding);
    void ApplyMediationToView(const MVCMediationBinding& binding, const std::shared_ptr<engine::Object>& view,
                              const MediatorType& mediatorType);
    void TriggerInBindings(const std::shared_ptr<engine::Object>& view, const MVCMediationBinding& binding,
                           MediatorAction action);

    [[nodiscard]] bool HasMediator(const std::shared_ptr<engine::Object>& view, const MediatorType& mediatorType) const;
    [[nodiscard]] std::shared_ptr<engine::Component> CreateMediator(const std::shared_ptr<engine::Object>& view,
                                                                    const MediatorType& mediatorType);
    void DestroyMediator(const std::shared_ptr<engine::Object>& view, const MediatorType& mediatorType);
    void EnableMediator(const std::shared_ptr<engine::Object>& view, const MediatorType& mediatorType);
    void DisableMediator(const std::shared_ptr<engine::Object>& view, const MediatorType& mediatorType);
    [[noreturn]] static void ThrowNullMediatorError(const engine::Object& view, const MediatorType& mediatorType);

    /// The live mediator of that type this binder made for the view, or null.
    [[nodiscard]] std::shared_ptr<engine::Component> MadeMediator(const std::shared_ptr<engine::Object>& view,
                                                                  const MediatorType& mediatorType) const;

    struct Made {
        std::type_index type;
        std::weak_ptr<engine::Component> mediator;
    };

    std::shared_ptr<toolkit::InjectionBinder> injectionBinder;
    std::unordered_map<std::type_index, MVCMediationBinding> bindings;
    /// The mediators made per view, until the view's DESTROYED. The engine's lookups skip a component marked for
    /// destruction, and a destroyed view's mediators are marked before they hear of it: so they are kept here.
    std::map<std::weak_ptr<engine::Object>, std::vector<Made>, std::owner_less<>> madeMediators;
};

}  // namespace quarry
