#pragma once

#include <memory>
#include <type_traits>
#include <typeindex>

#include "engine/scene/Object.hpp"
#include "framework/mediation/MVCMediationBinding.hpp"
#include "framework/mediation/MVCView.hpp"
#include "framework/mediation/MediationEvent.hpp"
#include "toolkit/TypeKey.hpp"

namespace engine {
class GameObject;
}

namespace quarry {

/// A context's mediation binder: view types bound to mediator types, and what a context tells it about views.
class IMVCMediationBinder : public virtual engine::Object {
public:
    /// Injects the root object's context root component through the context's injector; a null root is an error
    /// line and nothing else.
    virtual void ActivateRoot(const std::shared_ptr<engine::GameObject>& root) = 0;
    /// A view without a binding for its exact type, and without mediators made for it, is an error line for
    /// every event; so is anything that is not an MVCView.
    virtual void Trigger(MediationEvent event, const std::shared_ptr<engine::Object>& view) = 0;

    /// The binding of the view type, made when absent.
    template <typename TView>
    MVCMediationBinding& Bind() {
        static_assert(std::is_base_of_v<MVCView, TView>, "only views derived from MVCView are mediated");
        return BindViewType(typeid(TView), toolkit::TypeKey::Of<TView>());
    }
    template <typename TView>
    MVCMediationBinding& BindView() {
        return Bind<TView>();
    }

protected:
    virtual MVCMediationBinding& BindViewType(std::type_index viewType, toolkit::TypeKey viewKey) = 0;
};

}  // namespace quarry
