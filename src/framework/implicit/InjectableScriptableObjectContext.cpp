/*
 * Builds a context that has no root object and passes assets on to its binder. Make runs
 * Initialize and then Start itself, and the binder is bound under its interface first and fetched
 * through that binding later.
 */
#include "framework/implicit/InjectableScriptableObjectContext.hpp"

#include "framework/implicit/ScriptableObjectBinder.hpp"

namespace quarry {

std::shared_ptr<InjectableScriptableObjectContext> InjectableScriptableObjectContext::Make() {
    auto context = std::make_shared<InjectableScriptableObjectContext>();
    context->Initialize(nullptr);
    context->Start();
    return context;
}

void InjectableScriptableObjectContext::Inject(const std::shared_ptr<IInjectableScriptableObject>& injectable) {
    scriptableObjectBinder->Inject(injectable);
}

void InjectableScriptableObjectContext::addCoreComponents() {
    addSharingCoreComponents();
    // instantiateCoreComponents asks for this very interface, so the binding has to be in place
    // before it runs.
    injectionBinder->Bind<IScriptableObjectBinder>().To<ScriptableObjectBinder>().ToSingleton().CrossContext();
}

void InjectableScriptableObjectContext::instantiateCoreComponents() {
    scriptableObjectBinder = injectionBinder->GetInstance<IScriptableObjectBinder>();
}

}  // namespace quarry
