/*
 * Runs a context from creation to disposal. `Initialize` joins it to the runtime's first context,
 * binds the core services and creates them; `Start` then maps the bindings and mediates waiting
 * views, and `Launch` announces the start. Views that arrive before the mediation binder exists
 * wait in a cache held by the runtime. Contexts share bindings through a common binder, and
 * `Dispose` undoes the ownership cycles between a context and its binder.
 */
#include "framework/context/MVCContext.hpp"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/scene/Component.hpp"
#include "framework/command/MVCSignalCommandBinder.hpp"
#include "framework/context/BindingExtension.hpp"
#include "framework/context/ContextKeys.hpp"
#include "framework/context/MVCImplicitBinder.hpp"
#include "framework/function/MVCFunctionBinder.hpp"
#include "framework/mediation/MVCMediationBinder.hpp"
#include "framework/process/ProcessProvider.hpp"
#include "framework/update/UpdateProvider.hpp"
#include "toolkit/ContextEvent.hpp"
#include "toolkit/ContextException.hpp"
#include "toolkit/CrossContextBridge.hpp"
#include "toolkit/EventDispatcher.hpp"
#include "toolkit/EventSequencer.hpp"
#include "toolkit/Runtime.hpp"

namespace quarry {

// Made here because `Register`, the first step of `Initialize`, already connects this binder to
// the shared one.
MVCContext::MVCContext() : injectionBinder(std::make_shared<MVCInjectionBinder>()) {}

MVCContext::~MVCContext() = default;

// Needs the context to be owned by a shared pointer already, since it hands out
// `SharedFrom(this)`, so this work cannot move into the constructor. The order matters: the root
// object is set before it is bound, and services are bound before they are created.
void MVCContext::Initialize(std::shared_ptr<engine::GameObject> rootObject) {
    Register();
    SetContextView(std::move(rootObject));
    addCoreComponents();
    instantiateCoreComponents();
    // The stored callback owns the context, so it stays alive at least until the runtime lets go
    // of the callback.
    toolkit::Runtime::Current().AtEnd([self = engine::SharedFrom(this)] { self->Dispose(); });
}

// Requires `Initialize` to have run, because the mapping and the view cache use the binders it
// creates.
std::shared_ptr<toolkit::IContext> MVCContext::Start() {
    mapBindings();
    postBindings();
    return engine::SharedFrom(this);
}

// Listeners on the context's dispatcher hear the start event before those on the `Start` signal.
void MVCContext::Launch() {
    dispatcher->Dispatch(static_cast<std::int32_t>(toolkit::ContextEvent::START));
    CoreContextSignals->Start.Dispatch();
}

void MVCContext::AddContext(const std::shared_ptr<toolkit::IContext>& context) {
    if (const auto added = std::dynamic_pointer_cast<MVCContext>(context)) {
        // The added context uses the same shared binder as this one, which is how cross-context
        // bindings become visible in both.
        added->injectionBinder->ShareWith(injectionBinder->SharedBinder());
    }
    // Adding a context twice keeps one entry.
    if (std::find(contexts.begin(), contexts.end(), context) == contexts.end()) {
        contexts.push_back(context);
    }
}

void MVCContext::RemoveContext(const std::shared_ptr<toolkit::IContext>& context) {
    // A context that removes itself only gives up its place as first context: `OnRemove` is not
    // called and its bindings stay. The next context to register takes the free place.
    if (context.get() == this) {
        toolkit::Runtime::Current().SetFirstContext(nullptr);
        return;
    }
    context->OnRemove();
    std::erase(contexts, context);
}

// Signals are disconnected first, so none can run a command while the bindings are being removed.
// `UnbindAll` spares the core types, unlike the full clearing in `Dispose`.
void MVCContext::OnRemove() {
    commandBinder->OnRemove();
    injectionBinder->UnbindAll();
    commandBinder->UnbindAll();
}

// The mediation binder is missing before `instantiateCoreComponents` has set it and again after
// `Dispose`; in both cases the view is cached instead of mediated.
void MVCContext::AddView(const std::shared_ptr<engine::Object>& view) {
    if (!mediationBinder) {
        cacheView(view);
        return;
    }
    Trigger(MediationEvent::AWAKE, view);
}

void MVCContext::RemoveView(const std::shared_ptr<engine::Object>& view) {
    Trigger(MediationEvent::DESTROYED, view);
}

void MVCContext::EnableView(const std::shared_ptr<engine::Object>& view) {
    Trigger(MediationEvent::ENABLED, view);
}

void MVCContext::DisableView(const std::shared_ptr<engine::Object>& view) {
    Trigger(MediationEvent::DISABLED, view);
}

void MVCContext::addCoreComponents() {
    addSharingCoreComponents();
    toolkit::InjectionBinder& binder = *injectionBinder;
    binder.Bind<IMVCCommandBinder>().To<MVCSignalCommandBinder>().ToSingleton();
    binder.Bind<IMVCMediationBinder>().To<MVCMediationBinder>().ToSingleton();
    // The dispatcher interface is bound several times and told apart by name. This unnamed binding
    // is not a singleton, while the one named `CONTEXT_DISPATCHER` is the single instance that
    // `Launch` uses.
    binder.Bind<toolkit::IEventDispatcher>().To<toolkit::EventDispatcher>();
    binder.Bind<toolkit::IEventDispatcher>().To<toolkit::EventDispatcher>().ToSingleton().ToName(CONTEXT_DISPATCHER);
    binder.Bind<toolkit::ISequencer>().To<toolkit::EventSequencer>().ToSingleton();
    binder.Bind<toolkit::IImplicitBinder>().To<MVCImplicitBinder>().ToSingleton();
    binder.Bind<IUpdateProvider>().To<UpdateProvider>().ToSingleton();
    binder.Bind<IProcessProvider>().To<ProcessProvider>().ToSingleton();
}

void MVCContext::addSharingCoreComponents() {
    toolkit::InjectionBinder& binder = *injectionBinder;
    binder.Bind<toolkit::ICrossContextBridge>().To<toolkit::CrossContextBridge>().ToSingleton();
    binder.Bind<toolkit::IEventDispatcher>().To<toolkit::EventDispatcher>().ToSingleton().ToName(
        toolkit::kCrossContextDispatcher);
    // The binder is stored as a value inside itself, under two types, and so keeps itself alive.
    // The context is held the same way through the next binding but one, until `Dispose` clears
    // them.
    binder.Bind<toolkit::IInstanceProvider>().ToValue(injectionBinder);
    binder.Bind<toolkit::InjectionBinder>().ToValue(injectionBinder);
    binder.Bind<toolkit::IContext>().ToValue(engine::SharedFrom(this)).ToName(CONTEXT);
}

// The signals and the root object are bound before the first binder is created, so the services
// made below can have them injected.
void MVCContext::instantiateCoreComponents() {
    toolkit::InjectionBinder& binder = *injectionBinder;
    binder.Bind<::quarry::CoreContextSignals>().ToSingleton();
    CoreContextSignals = binder.GetInstance<::quarry::CoreContextSignals>();
    binder.Bind<engine::GameObject>().ToValue(_rootObject).ToName(CONTEXT_VIEW);
    commandBinder = binder.GetInstance<IMVCCommandBinder>();
    mediationBinder = binder.GetInstance<IMVCMediationBinder>();
    // Offered only now that `mediationBinder` is set, so views sent to this context are mediated
    // instead of cached.
    toolkit::Runtime::Current().OfferViewOperationContext(engine::SharedFrom(this));
    dispatcher = binder.GetInstance<toolkit::IEventDispatcher>(CONTEXT_DISPATCHER);
    sequencer = binder.GetInstance<toolkit::ISequencer>();
    implicitBinder = binder.GetInstance<toolkit::IImplicitBinder>();
    updateProvider = binder.GetInstance<IUpdateProvider>();
    processProvider = binder.GetInstance<IProcessProvider>();
    // Passes the dispatcher's events on to the sequencer, so `Launch` must not come before this
    // step.
    dispatcher->AddTriggerable(sequencer);
}

void MVCContext::mapBindings() {
    functionBinder =
        BindingExtension::BindCrossContextSingletonSafely<IMVCFunctionBinder, MVCFunctionBinder>(*injectionBinder);
}

// Mediates the cached views before the root is activated. It runs after `mapBindings`, so view
// bindings made there already apply.
void MVCContext::postBindings() {
    mediateViewCache();
    mediationBinder->ActivateRoot(_rootObject);
}

// Only scene components are kept; other objects are dropped without a message. A view that is
// already waiting is not added again, so it is mediated once.
void MVCContext::cacheView(const std::shared_ptr<engine::Object>& view) {
    if (dynamic_cast<engine::Component*>(view.get()) == nullptr) {
        return;
    }
    auto& cache = toolkit::Runtime::Current().ViewCache();
    if (std::find(cache.begin(), cache.end(), view) == cache.end()) {
        cache.push_back(view);
    }
}

void MVCContext::mediateViewCache() {
    if (!mediationBinder) {
        throw toolkit::ContextException(toolkit::ContextExceptionType::NoMediationBinder,
                                        std::string(toolkit::kNoMediationBinderMessage));
    }
    // Taken first: a view mediated now may ask to be cached again.
    const std::vector<std::shared_ptr<engine::Object>> cached =
        std::exchange(toolkit::Runtime::Current().ViewCache(), {});
    // The cache belongs to the runtime, not to one context, so this context mediates every view
    // waiting in it, whichever context cached it.
    for (const auto& view : cached) {
        mediationBinder->Trigger(MediationEvent::AWAKE, view);
    }
}

void MVCContext::Register() {
    toolkit::Runtime& runtime = toolkit::Runtime::Current();
    const auto first = std::dynamic_pointer_cast<MVCContext>(runtime.FirstContext());
    // A first context without a root object counts as absent, which is also the state `Dispose`
    // leaves behind. So the first context of a new run replaces a disposed one instead of joining
    // it.
    if (!first || !first->RootObject()) {
        injectionBinder->ShareWith(runtime.SharedBinder());
        runtime.SetFirstContext(engine::SharedFrom(this));
        return;
    }
    first->AddContext(engine::SharedFrom(this));
}

// Without a mediation binder the event is dropped, so removing, enabling or disabling a view is
// harmless before creation and after disposal. Only `AddView` keeps the view for later.
void MVCContext::Trigger(MediationEvent event, const std::shared_ptr<engine::Object>& view) {
    if (mediationBinder) {
        mediationBinder->Trigger(event, view);
    }
}

// Runs when the runtime ends. The command binder is disposed while its bindings still exist, then
// all bindings go, core types included, and last the members that hold the services.
void MVCContext::Dispose() {
    // Held here: the binder's own bindings hold it, and this removes them.
    const std::shared_ptr<MVCInjectionBinder> binder = injectionBinder;
    // The cast gives null when the command binder was never created, so a partly initialized
    // context can be disposed too.
    if (const auto signalBinder = std::dynamic_pointer_cast<MVCCommandBinder>(commandBinder)) {
        signalBinder->Dispose();
    }
    binder->UnbindEverything();
    // A shared single instance may hold this context's members, and so this binder.
    binder->ShareWith(nullptr);
    // These pointers would otherwise keep the services alive after their bindings are gone.
    // `injectionBinder` itself stays set, but empty and cut off from the shared binder.
    commandBinder.reset();
    mediationBinder.reset();
    functionBinder.reset();
    updateProvider.reset();
    processProvider.reset();
    dispatcher.reset();
    sequencer.reset();
    implicitBinder.reset();
    CoreContextSignals.reset();
    _rootObject.reset();
    contexts.clear();
}

}  // namespace quarry
