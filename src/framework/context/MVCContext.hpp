#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/GameObject.hpp"
#include "engine/scene/Object.hpp"
#include "framework/command/IMVCCommandBinder.hpp"
#include "framework/context/CoreContextSignals.hpp"
#include "framework/context/MVCInjectionBinder.hpp"
#include "framework/function/IMVCFunctionBinder.hpp"
#include "framework/mediation/IMVCMediationBinder.hpp"
#include "framework/process/IProcessProvider.hpp"
#include "framework/update/IUpdateProvider.hpp"
#include "toolkit/BindingName.hpp"
#include "toolkit/IContext.hpp"
#include "toolkit/IEventDispatcher.hpp"
#include "toolkit/IImplicitBinder.hpp"
#include "toolkit/ISequencer.hpp"

namespace quarry {

/// The unit of wiring: an injection binder, a command binder, a mediation binder, an update provider and a
/// process provider of its own, and a root scene object. A context subclass overrides `mapBindings` (calling the
/// base first) and may replace `Launch`.
///
/// Order of a context's life: Initialize (registered with the first context or made the first one; core
/// components bound and fetched), Start (bindings mapped, cached views mediated, root activated), Launch (the
/// context-start event, then `CoreContextSignals.Start`), and, unless it is the first context, removal.
///
/// A context becomes the first context when there is none or the first has no root object; every other context
/// is added to the first and sees every cross-context binding. Removing the first context only clears the slot
/// (its bindings and listeners keep working); removing another runs its OnRemove: its command binder stops
/// listening, and its injection binder and command binder drop every binding but the core types.
///
/// Warning: a toolkit::ScopedRuntime must be alive while contexts are made and removed. A context lives until the
/// runtime ends, which breaks its reference cycles (its binder holds single instances that hold the binder).
class MVCContext : public toolkit::IContext {
public:
    MVCContext();
    ~MVCContext() override;
    MVCContext(const MVCContext&) = delete;
    MVCContext& operator=(const MVCContext&) = delete;

    /// The form taking the root object: a new `TContext` initialized with it, then told `OnMadeWithRootObject`.
    template <typename TContext>
    [[nodiscard]] static std::shared_ptr<TContext> MakeWithRootObject(std::shared_ptr<engine::GameObject> root) {
        auto context = std::make_shared<TContext>();
        context->Initialize(std::move(root));
        static_cast<MVCContext&>(*context).OnMadeWithRootObject();
        return context;
    }

    /// Registers the context and builds its core components.
    /// Warning: the context must already be owned by a std::shared_ptr.
    void Initialize(std::shared_ptr<engine::GameObject> rootObject);

    // --- Life cycle ---
    std::shared_ptr<toolkit::IContext> Start() override;
    void Launch() override;
    void AddContext(const std::shared_ptr<toolkit::IContext>& context) override;
    void RemoveContext(const std::shared_ptr<toolkit::IContext>& context) override;
    void OnRemove() override;

    // --- Views ---
    /// Each hands the view to the mediation binder's trigger; without a mediation binder AddView caches a scene
    /// component instead, for `mediateViewCache`.
    virtual void AddView(const std::shared_ptr<engine::Object>& view);
    virtual void RemoveView(const std::shared_ptr<engine::Object>& view);
    virtual void EnableView(const std::shared_ptr<engine::Object>& view);
    virtual void DisableView(const std::shared_ptr<engine::Object>& view);

    // --- Queries ---
    [[nodiscard]] std::shared_ptr<engine::GameObject> GetContextView() const override { return _rootObject; }
    [[nodiscard]] const std::shared_ptr<engine::GameObject>& RootObject() const { return _rootObject; }
    /// The instance bound to T under the name (own binding, else shared), or null.
    template <typename T>
    [[nodiscard]] std::shared_ptr<T> GetComponent(const toolkit::BindingName& name = {}) const {
        return injectionBinder->TryGetInstance<T>(name);
    }

    // --- Core components (filled while the context is made; functionBinder while its bindings are mapped) ---
    std::shared_ptr<MVCInjectionBinder> injectionBinder;
    std::shared_ptr<IMVCCommandBinder> commandBinder;
    std::shared_ptr<IMVCMediationBinder> mediationBinder;
    std::shared_ptr<IMVCFunctionBinder> functionBinder;
    std::shared_ptr<IUpdateProvider> updateProvider;
    std::shared_ptr<IProcessProvider> processProvider;
    std::shared_ptr<toolkit::IEventDispatcher> dispatcher;
    std::shared_ptr<toolkit::ISequencer> sequencer;
    std::shared_ptr<toolkit::IImplicitBinder> implicitBinder;
    std::shared_ptr<::quarry::CoreContextSignals> CoreContextSignals;

protected:
    virtual void addCoreComponents();
    /// What any context that shares bindings with others has: the cross-context bridge and dispatcher, the
    /// injection binder as itself and as the instance provider, and the context under CONTEXT.
    void addSharingCoreComponents();
    virtual void instantiateCoreComponents();
    virtual void SetContextView(std::shared_ptr<engine::GameObject> view) { _rootObject = std::move(view); }
    /// The base step binds the shared function binder; subclasses add their binding tables after calling it.
    virtual void mapBindings();
    virtual void postBindings();
    /// Adds a scene component to the views waiting for a mediation binder, once.
    virtual void cacheView(const std::shared_ptr<engine::Object>& view);
    /// Warning: throws ContextException (NoMediationBinder) without a mediation binder.
    virtual void mediateViewCache();
    /// Runs after the root-object form has initialized the context.
    virtual void OnMadeWithRootObject() {}

    std::shared_ptr<engine::GameObject> _rootObject;

private:
    void Register();
    void Trigger(MediationEvent event, const std::shared_ptr<engine::Object>& view);
    /// The end of the run: every binding goes, so that nothing keeps this context alive.
    void Dispose();

    /// The contexts added to this one while it is the first.
    std::vector<std::shared_ptr<toolkit::IContext>> contexts;
};

}  // namespace quarry
