/*
 * Links a view's scene hooks to the context that serves it. The hooks, `Initialize` and
 * `RemoveRegistration` go through `StartContextOperation`, which searches for the context anew on
 * each call and hands it the view. `_registeredWithContext` decides what gets through: adding
 * needs it false, while removing, enabling and disabling need it true. Mediators are recorded
 * weakly as they are made, and `RemoveRegistration` destroys those still alive.
 */
#include "framework/mediation/MVCView.hpp"

#include <utility>

#include "engine/log/Log.hpp"
#include "engine/resources/TemplateFields.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "framework/context/IMVCRoot.hpp"
#include "framework/context/MVCContext.hpp"
#include "framework/mediation/ViewOperationHandler.hpp"

namespace quarry {

namespace {

constexpr const char* kSender = "MVCView";
constexpr int kMaxParentsSearched = 100;

/// The object's own first context root. Unlike the engine's plain lookups this one still sees a root marked for
/// destruction, so that a view destroyed together with its root reaches the context it registered with.
std::shared_ptr<IMVCRoot> RootOn(const engine::GameObject& object) {
    std::shared_ptr<IMVCRoot> root = object.GetComponentInParent<IMVCRoot>();
    // The lookup can answer with a root higher up, so its owner is compared with the object. A
    // missing root casts to null and gives null as well.
    const auto* component = dynamic_cast<const engine::Component*>(root.get());
    return component != nullptr && &component->GetGameObject() == &object ? root : nullptr;
}

}  // namespace

void MVCView::Initialize() {
    if (_registeredWithContext) {
        engine::Log::Info(kSender, "You are trying to register a view that has already been registered with context!");
        return;
    }
    StartContextOperation(*this, OperationType::Add, false);
}

void MVCView::RemoveRegistration() {
    if (!_registeredWithContext) {
        return;
    }
    StartContextOperation(*this, OperationType::Remove, false);
    // Without a context the call above returns early and leaves the flag set, so it is cleared
    // here too. Mediators are destroyed last, so that they are still alive to hear of the removal.
    _registeredWithContext = false;
    DestroyMediators();
}

void MVCView::StartContextOperation(MVCView& view, OperationType type, bool /*finalTry*/) {
    const std::shared_ptr<MVCContext> context = view.FindContext();
    // The flag stays as it was, so a view that failed to register in `Awake` is tried again in
    // `Start`.
    if (!context) {
        engine::Log::Error(kSender, "Context cannot be found by " + view.GetGameObject().GetName());
        return;
    }
    const std::shared_ptr<MVCView> self = engine::SharedFrom(&view);
    switch (type) {
        case OperationType::Add:
            context->AddView(self);
            // Set only after `AddView` returns: an exception from it leaves the view unregistered.
            view._registeredWithContext = true;
            break;
        case OperationType::Remove:
            context->RemoveView(self);
            view._registeredWithContext = false;
            break;
        case OperationType::Enable:
            context->EnableView(self);
            break;
        case OperationType::Disable:
            context->DisableView(self);
            break;
    }
}

void MVCView::AddMediator(const std::shared_ptr<engine::Component>& mediator) {
    mediators.push_back(mediator);
}

std::vector<std::shared_ptr<engine::Component>> MVCView::Mediators() const {
    std::vector<std::shared_ptr<engine::Component>> live;
    for (const auto& mediator : mediators) {
        // Mediators already gone are skipped but stay in the record. The returned pointers own the
        // rest, which keeps them alive while the caller goes through them.
        if (auto alive = mediator.lock()) {
            live.push_back(std::move(alive));
        }
    }
    return live;
}

bool MVCView::shouldRegister() const {
    return IsEnabled() && GetGameObject().IsActiveInHierarchy();
}

void MVCView::ReadFields(const engine::TemplateFields& fields) {
    _showDebug = fields.ReadBool("_showDebug", _showDebug);
}

void MVCView::Awake() {
    RegisterByItself(false);
}

void MVCView::Start() {
    RegisterByItself(true);
}

void MVCView::OnDestroy() {
    if (_registeredWithContext) {
        StartContextOperation(*this, OperationType::Remove, false);
    }
}

void MVCView::OnEnable() {
    if (_registeredWithContext) {
        StartContextOperation(*this, OperationType::Enable, false);
    }
}

void MVCView::OnDisable() {
    if (_registeredWithContext) {
        StartContextOperation(*this, OperationType::Disable, false);
    }
}

void MVCView::RegisterByItself(bool finalTry) {
    // Called from both `Awake` and `Start`; once the first attempt succeeds, the flag stops the
    // second from adding the view twice.
    if (autoRegisterWithContext() && !_registeredWithContext && shouldRegister()) {
        StartContextOperation(*this, OperationType::Add, finalTry);
    }
}

std::shared_ptr<MVCContext> MVCView::FindContext() {
    switch (initType()) {
        case InititializationType::Bubble:
            return FindContextRecursively();
        case InititializationType::Singleton:
            return ViewOperationHandler::FirstMVCContext();
    }
    return nullptr;
}

std::shared_ptr<MVCContext> MVCView::FindContextRecursively() {
    engine::GameObject* current = GetGameObject().GetParent();
    // The direct parent is search 0, so a root on the 100th ancestor is still found and one on the
    // 101st is not.
    for (int searched = 0; current != nullptr && searched < kMaxParentsSearched; ++searched) {
        if (const auto root = RootOn(*current)) {
            if (_showDebug) {
                engine::Log::Info(kSender, "Root found = " + root->name());
            }
            // A root that gives no context does not end the search; it goes on with the next
            // parent.
            if (const std::shared_ptr<MVCContext> context = root->context()) {
                if (_showDebug) {
                    engine::Log::Info(kSender, "Context found");
                }
                return context;
            }
        }
        current = current->GetParent();
    }
    return nullptr;
}

void MVCView::DestroyMediators() {
    // The record is emptied before the first `Destroy`, so anything that asks for the mediators
    // meanwhile gets an empty list.
    for (const auto& mediator : std::exchange(mediators, {})) {
        if (const auto alive = mediator.lock()) {
            GetGameObject().GetScene().Destroy(*alive);
        }
    }
}

}  // namespace quarry
