/*
 * Decides for each asset whether to skip it, report it as already registered, or inject it from
 * the context's bindings. The registered flag lives on the asset.
 */
#include "framework/implicit/ScriptableObjectBinder.hpp"

#include "engine/log/Log.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

namespace {

constexpr const char* kSender = "ScriptableObjectBinder";

}  // namespace

void ScriptableObjectBinder::Inject(toolkit::Injector& injector) {
    injector.Get(injectionBinder);
}

void ScriptableObjectBinder::Inject(const std::shared_ptr<IInjectableScriptableObject>& injectable) {
    if (!injectable || !injectable->shouldRegister()) {
        return;
    }
    // Both conditions are needed: an asset that does not register by itself is injected again each
    // time it is handed in.
    if (injectable->autoRegisterWithContext() && injectable->registeredWithContext()) {
        engine::Log::Info(kSender,
                          "This scriptable object already registered with context [" + injectable->name() + "]");
        return;
    }
    engine::Log::Info(kSender, "Injecting to scriptable object...");
    injectionBinder->InjectInto(*injectable);
    // Marked after the injection, so an asset whose injection throws does not count as registered.
    injectable->SetRegisteredWithContext(true);
}

}  // namespace quarry
