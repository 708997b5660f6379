/*
 * Creates the context on the first Inject and sends that asset and later ones through the same
 * context.
 */
#include "framework/implicit/InjectableScriptableObjectRoot.hpp"

#include "engine/log/Log.hpp"

namespace quarry {

void InjectableScriptableObjectRoot::Inject(const std::shared_ptr<IInjectableScriptableObject>& injectable) {
    ValidateInitialization();
    _context->Inject(injectable);
}

void InjectableScriptableObjectRoot::ValidateInitialization() {
    if (_isInitialized) {
        return;
    }
    engine::Log::Info("InjectableScriptableObjectRoot", "Initializing InjectableScriptableObjectContext");
    _context = InjectableScriptableObjectContext::Make();
    // Set only once Make has returned: if it throws, the next Inject tries again.
    _isInitialized = true;
}

}  // namespace quarry
