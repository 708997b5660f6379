/*
 * Sorts out the injectable assets once at Start, then passes them one by one to the root, which
 * injects each through its context.
 */
#include "framework/implicit/InjectableScriptableObjectKeeper.hpp"

#include "engine/log/Log.hpp"

namespace quarry {

namespace {

constexpr const char* kSender = "InjectableScriptableObjectKeeper";

}  // namespace

void InjectableScriptableObjectKeeper::Start() {
    engine::Log::Info(kSender, "Filtering scriptable objects...");
    Filter();
    // Without a root nothing is injected: the filtered assets stay in the list and one error line
    // names the object.
    if (!_scriptableObjectRoot) {
        engine::Log::Error(kSender, GetGameObject().GetName() + " has no configuration-asset root to inject through");
        return;
    }
    engine::Log::Info(kSender, "Requesting injection from the context...");
    for (const auto& injectable : _injectableScriptableObjects) {
        _scriptableObjectRoot->Inject(injectable);
    }
}

void InjectableScriptableObjectKeeper::Filter() {
    for (const auto& asset : _scriptableObjects) {
        // The cast also gives null for an empty slot, so null assets drop out here; an asset
        // listed twice is kept twice.
        if (auto injectable = std::dynamic_pointer_cast<IInjectableScriptableObject>(asset)) {
            _injectableScriptableObjects.push_back(std::move(injectable));
        }
    }
}

}  // namespace quarry
