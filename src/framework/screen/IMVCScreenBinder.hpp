#pragma once

#include <string>
#include <utility>

#include "engine/scene/Object.hpp"
#include "framework/mediation/IMVCMediationBinder.hpp"
#include "framework/mediation/MVCMediationBinding.hpp"
#include "toolkit/TypeKey.hpp"

namespace quarry {

/// Binds a screen view type to its key and opens its mediation binding, to which the caller adds the screen's
/// mediator: `screenBinder->Bind<SettingsScreenView>("Settings").To<SettingsScreenMediator>();`
class IMVCScreenBinder : public virtual engine::Object {
public:
    /// The first key given for a type stays.
    template <typename TScreenView>
    MVCMediationBinding& Bind(std::string screenKey) {
        AddMapping(toolkit::TypeKey::Of<TScreenView>(), std::move(screenKey));
        return MediationBinder().Bind<TScreenView>();
    }
    /// The form for a screen view with a parameter; it binds the same way.
    template <typename TScreenView, typename TParam>
    MVCMediationBinding& Bind(std::string screenKey) {
        return Bind<TScreenView>(std::move(screenKey));
    }

protected:
    virtual void AddMapping(toolkit::TypeKey screenViewType, std::string screenKey) = 0;
    [[nodiscard]] virtual IMVCMediationBinder& MediationBinder() = 0;
};

}  // namespace quarry
