#pragma once

#include <memory>

#include "framework/function/IMVCFunctionBinder.hpp"
#include "toolkit/IInjectable.hpp"
#include "toolkit/InjectionBinder.hpp"

namespace quarry {

/// The one function binder of the game: bound as a cross-context single instance, so the first context that maps
/// its bindings makes it and gives it its own injection binder. It keeps that binder, which therefore stays usable
/// after that context's root object is gone.
class MVCFunctionBinder : public IMVCFunctionBinder, public toolkit::IInjectable {
public:
    void Inject(toolkit::Injector& injector) override;

protected:
    /// Warning: throws InjectionException (NullBinding) when this binder was never injected.
    void InjectFunction(toolkit::IInjectable& function) override;

private:
    std::shared_ptr<toolkit::InjectionBinder> injectionBinder;
};

}  // namespace quarry
