#pragma once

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
/// and registered. DESTROYED, ENABLED and DISABLED pass OnRemove, OnEnabled and OnDisabled to the mediators made for
/// the view, in the order made, whichever context's binder made them: the view keeps that record.
/// A mediator type that is a MediatorLite is a plain object: the binder keeps one per view and drops it on the view's
/// DESTROYED event.
/// Warning: a view type bound to itself, or to a type that is neither a scene component nor a MediatorLite, throws
/// MediationException out of the view's registration.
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

    void MapView(const std::shared_ptr<MVCView>& view, const MVCMediationBinding& binding);
    void ApplyMediationToView(const MVCMediationBinding& binding, const std::shared_ptr<MVCView>& view,
                              const MediatorType& mediatorType);
    static void TellMediators(MediationEvent event, const std::vector<std::shared_ptr<engine::Component>>& mediators);
    /// DESTROYED, ENABLED and DISABLED run OnRemove, OnEnabled and OnDisabled.
    static void TellMediator(MediationEvent event, toolkit::IMediator& mediator);
    /// False when the view has no plain-object mediator.
    bool TellMediatorLite(MediationEvent event, const MVCView& view);
    /// Makes, injects and registers the view's plain-object mediator, unless it has one.
    void ApplyMediatorLite(const MVCMediationBinding& binding, const std::shared_ptr<MVCView>& view,
                           const MediatorType& mediatorType);
    /// Injects the mediator (when it is injectable) and the view (when it asks to be) with the view offered.
    void InjectWithView(toolkit::IInjectable* mediator, const MVCMediationBinding& binding,
                        const std::shared_ptr<MVCView>& view);

    /// Whether the view's object carries a live component of the type, whichever view it was made for.
    [[nodiscard]] static bool HasMediator(const MVCView& view, const MediatorType& mediatorType);
    [[nodiscard]] static std::shared_ptr<engine::Component> CreateMediator(const MVCView& view,
                                                                           const MediatorType& mediatorType);
    [[noreturn]] static void ThrowNullMediatorError(const engine::Object& view, const MediatorType& mediatorType);

    std::shared_ptr<toolkit::InjectionBinder> injectionBinder;
    std::unordered_map<std::type_index, MVCMediationBinding> bindings;
    /// The plain-object mediator of each view; it holds its view until the view goes.
    std::unordered_map<const MVCView*, std::shared_ptr<MediatorLite>> _mediatorLites;
};

}  // namespace quarry
