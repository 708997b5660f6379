#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "engine/scene/Component.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Object.hpp"
#include "framework/context/IMVCRoot.hpp"
#include "framework/context/MVCContext.hpp"

namespace quarry {

template <typename TContext = void>
class MVCContextRoot;

/// The scene component that owns one context. Order: when its object is created (Awake) it makes, binds and
/// starts the context unless a view under it already made it by reading `context()`; on its first frame (Start)
/// it launches the context, so every root of a scene has bound its context before any context launches. When
/// its object is destroyed (deferred by the engine to the end of the frame) the first context removes this
/// context: only the first-context slot is cleared when it is the first, otherwise it is removed (OnRemove).
template <>
class MVCContextRoot<void> : public engine::Component, public IMVCRoot {
public:
    [[nodiscard]] std::string name() const override;
    [[nodiscard]] bool requiresContext() const override { return isRequiringContext; }
    void SetRequiresContext(bool isRequired) override { isRequiringContext = isRequired; }
    [[nodiscard]] bool registeredWithContext() const override { return isRegisteredWithContext; }
    void SetRegisteredWithContext(bool registered) override { isRegisteredWithContext = registered; }
    [[nodiscard]] bool autoRegisterWithContext() const override { return false; }
    [[nodiscard]] bool enabled() const override { return IsEnabled(); }
    [[nodiscard]] bool shouldRegister() const override { return true; }
    [[nodiscard]] const std::shared_ptr<MVCContext>& context() override;
    void SetContext(std::shared_ptr<MVCContext> newContext) override { _context = std::move(newContext); }

protected:
    /// Makes the context, stores it in `_context` before initializing it, and starts it.
    virtual void InitializeContext() = 0;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    std::shared_ptr<MVCContext> _context;

private:
    bool isRequiringContext = false;
    bool isRegisteredWithContext = false;
};

/// A root of a given context type, with four hooks that do nothing unless a root overrides them.
/// `class GameRoot : public MVCContextRoot<GameContext> {};`
template <typename TContext>
class MVCContextRoot : public MVCContextRoot<void> {
    static_assert(std::is_base_of_v<MVCContext, TContext> && std::is_default_constructible_v<TContext>,
                  "a root's context is an MVCContext with a parameterless constructor");

protected:
    virtual void BeforeCreateContext() {}
    virtual void AfterCreateBeforeStartContext() {}
    virtual void AfterStartBeforeLaunchContext() {}
    virtual void AfterLaunchContext() {}

    void InitializeContext() override {
        BeforeCreateContext();
        _typedContext = std::make_shared<TContext>();
        // Stored first, so that `context()` already answers while the context is being initialized.
        SetContext(_typedContext);
        _typedContext->Initialize(engine::SharedFrom(&GetGameObject()));
        AfterCreateBeforeStartContext();
        _typedContext->Start();
        AfterStartBeforeLaunchContext();
    }

    void Start() override {
        MVCContextRoot<void>::Start();
        AfterLaunchContext();
    }

    std::shared_ptr<TContext> _typedContext;
};

}  // namespace quarry
