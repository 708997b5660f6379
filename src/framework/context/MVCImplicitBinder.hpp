#pragma once

#include <memory>

#include "framework/mediation/IMVCMediationBinder.hpp"
#include "toolkit/IImplicitBinder.hpp"
#include "toolkit/IInjectable.hpp"
#include "toolkit/InjectionBinder.hpp"

namespace quarry {

/// Every context's implicit binder. Types carry no binding marks in C++, so it has nothing to scan; it holds
/// the binders it would fill.
class MVCImplicitBinder final : public toolkit::IImplicitBinder, public toolkit::IInjectable {
public:
    void Inject(toolkit::Injector& injector) override;

private:
    std::shared_ptr<toolkit::InjectionBinder> injectionBinder;
    std::shared_ptr<IMVCMediationBinder> mediationBinder;
};

}  // namespace quarry
