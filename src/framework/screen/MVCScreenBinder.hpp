#pragma once

#include <memory>
#include <string>

#include "framework/mediation/IMVCMediationBinder.hpp"
#include "framework/screen/IMVCScreenBinder.hpp"
#include "framework/screen/IScreenModel.hpp"
#include "toolkit/IInjectable.hpp"
#include "toolkit/TypeKey.hpp"

namespace quarry {

/// The screen binder; one instance shared by every context, bound to the mediation binder of the context that
/// first asked for it (the UI context).
class MVCScreenBinder final : public IMVCScreenBinder, public toolkit::IInjectable {
public:
    void Inject(toolkit::Injector& injector) override;

protected:
    void AddMapping(toolkit::TypeKey screenViewType, std::string screenKey) override;
    [[nodiscard]] IMVCMediationBinder& MediationBinder() override { return *_mediationBinder; }

private:
    std::shared_ptr<IMVCMediationBinder> _mediationBinder;
    std::shared_ptr<IScreenModel> _screenModel;
};

}  // namespace quarry
