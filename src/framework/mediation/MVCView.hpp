#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Component.hpp"
#include "framework/mediation/IMVCView.hpp"
#include "toolkit/IInjectable.hpp"

namespace engine {
class TemplateFields;
}

namespace quarry {

class MVCContext;

/// Where a view looks for its context.
enum class InititializationType : std::int32_t {
    /// The first context root among the view's parents.
    Bubble = 0,
    /// The first context the view operations were given.
    Singleton = 1,
};

/// What a view asks of its context.
enum class OperationType : std::int32_t {
    Add = 0,
    Remove = 1,
    Enable = 2,
    Disable = 3,
};

/// The base of every view. A view registers with its context, whose mediation binder gives it the mediators
/// bound to its exact type; it holds no game logic.
/// Order: a self-registering view registers on creation, and tries once more on its first frame if that failed;
/// while registered, enabling and disabling it toggle its mediators, and its destruction unregisters it.
/// Screen views and pooled views register by hand (`Initialize`).
class MVCView : public engine::Component, public virtual toolkit::IInjectable, public virtual IMVCView {
public:
    // --- Registration ---
    /// Registers by hand; a registered view only logs.
    void Initialize() override;
    /// Unregisters and destroys the mediator components made for this view, never those of another view on the
    /// same object; nothing when unregistered.
    virtual void RemoveRegistration();
    /// Finds the context (by `initType`) and asks it for the operation; no context is one error line.
    /// `finalTry` tells the creation attempt (false) from the first-frame attempt (true).
    virtual void StartContextOperation(MVCView& view, OperationType type, bool finalTry);

    // --- Flags ---
    /// Whether the view is injected too each time one of its mediators is.
    [[nodiscard]] virtual bool isInjectable() const { return _isInjectable; }
    virtual void SetIsInjectable(bool injectable) { _isInjectable = injectable; }
    /// Kept for the view's callers; registration does not read it.
    [[nodiscard]] bool requiresContext() const { return _requiresContext; }
    void SetRequiresContext(bool required) { _requiresContext = required; }
    /// Whether the view registers by itself on creation and on its first frame.
    [[nodiscard]] virtual bool autoRegisterWithContext() const { return registerWithContext; }
    virtual void SetAutoRegisterWithContext(bool autoRegister) { registerWithContext = autoRegister; }
    [[nodiscard]] bool registeredWithContext() const { return _registeredWithContext; }
    void SetRegisteredWithContext(bool registered) { _registeredWithContext = registered; }
    [[nodiscard]] bool enabled() const { return IsEnabled(); }
    /// Enabled, and its object active in the hierarchy.
    [[nodiscard]] bool shouldRegister() const;
    [[nodiscard]] virtual InititializationType initType() const { return InititializationType::Bubble; }

    // --- Mediators ---
    /// Called by the mediation binder that makes a mediator for this view. The view keeps the record, so that its
    /// mediators hear of it whichever context it asks later (it may have moved under another context's root).
    void AddMediator(const std::shared_ptr<engine::Component>& mediator);
    /// The live mediators made for this view since it last removed its registration, in the order made.
    [[nodiscard]] std::vector<std::shared_ptr<engine::Component>> Mediators() const;

    /// Reads "_showDebug" (the context search logs what it finds).
    void ReadFields(const engine::TemplateFields& fields);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void RegisterByItself(bool finalTry);
    [[nodiscard]] std::shared_ptr<MVCContext> FindContext();
    /// The first context root among at most 100 parents (the view's own object is not searched) that gives a
    /// context; reading a root's context makes it when the root has none yet.
    [[nodiscard]] std::shared_ptr<MVCContext> FindContextRecursively();
    void DestroyMediators();

    /// Weak: a mediator holds its view, and both belong to the view's object.
    std::vector<std::weak_ptr<engine::Component>> mediators;
    bool _showDebug = false;
    bool _isInjectable = false;
    bool _requiresContext = true;
    bool registerWithContext = true;
    bool _registeredWithContext = false;
};

}  // namespace quarry
