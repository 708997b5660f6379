#pragma once

#include <memory>

#include "framework/implicit/IScriptableObjectBinder.hpp"
#include "toolkit/IInjectable.hpp"
#include "toolkit/InjectionBinder.hpp"

namespace quarry {

/// Injects each configuration asset handed to it from its context's bindings: nothing for an absent asset or
/// one that should not register; an asset that registers by itself and is registered already is left with one
/// log line; any other is injected and marked registered.
class ScriptableObjectBinder final : public IScriptableObjectBinder, public toolkit::IInjectable {
public:
    void Inject(toolkit::Injector& injector) override;
    void Inject(const std::shared_ptr<IInjectableScriptableObject>& injectable) override;

    std::shared_ptr<toolkit::InjectionBinder> injectionBinder;
};

}  // namespace quarry
