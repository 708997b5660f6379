/*
 * Sets up one updater object with a handler component and passes subscriptions on to the handler's
 * three lists. Inject has to run before PostConstruct, which reads the injected root, and the
 * calls that add, remove or start routines need the handler that PostConstruct stores. Callbacks
 * go through Subscribe, which settles their key; scheduled actions go straight to the frame list
 * and are taken off by a completion callback.
 */
#include "framework/update/UpdateProvider.hpp"

#include <string>
#include <utility>

#include "engine/log/Log.hpp"
#include "engine/loop/Engine.hpp"
#include "engine/scene/Scene.hpp"
#include "framework/context/ContextKeys.hpp"
#include "framework/update/ScheduledUpdateAction.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

UpdateProvider::~UpdateProvider() {
    // The weak pointer is empty when the object is already gone or PostConstruct never ran; an
    // object already marked is left to the destruction under way.
    if (const auto object = updater.lock(); object && !object->IsMarkedForDestruction()) {
        object->GetScene().Destroy(*object);
    }
}

void UpdateProvider::Inject(toolkit::Injector& injector) {
    injector.Get(contextView, CONTEXT_VIEW);
}

void UpdateProvider::PostConstruct() {
    std::shared_ptr<engine::GameObject> object;
    if (contextView) {
        object = contextView->CreateChild("Updater[" + contextView->GetName() + "]");
    } else {
        engine::Log::Error("UpdateProvider", "no root object under CONTEXT_VIEW; the updater object is a scene root");
        object = engine::Engine::Current().GetScene().CreateGameObject("Updater[]");
    }
    updater = object;
    handler = object->AddComponent<UpdateProviderEventHandler>();
}

UpdateKey UpdateProvider::AddUpdate(UpdateCallback callback) {
    return Subscribe(handler->OnUpdate(), std::move(callback));
}

void UpdateProvider::RemoveUpdate(const UpdateKey& key) {
    // The key is looked up in the frame list alone, so a number returned by AddLateUpdate finds
    // nothing here.
    handler->OnUpdate().Remove(key);
}

UpdateKey UpdateProvider::AddFixedUpdate(UpdateCallback callback) {
    return Subscribe(handler->OnFixedUpdate(), std::move(callback));
}

void UpdateProvider::RemoveFixedUpdate(const UpdateKey& key) {
    handler->OnFixedUpdate().Remove(key);
}

UpdateKey UpdateProvider::AddLateUpdate(UpdateCallback callback) {
    return Subscribe(handler->OnLateUpdate(), std::move(callback));
}

void UpdateProvider::RemoveLateUpdate(const UpdateKey& key) {
    handler->OnLateUpdate().Remove(key);
}

engine::RoutineHandle UpdateProvider::StartCoroutine(engine::Routine routine) {
    // The shared pointer keeps the handler alive after its object is destroyed, so a non-null
    // handler does not prove that there is an object to run the routine on.
    if (!handler->HasGameObject() || handler->IsMarkedForDestruction()) {
        engine::Log::Warning("UpdateProvider", "the updater object is gone; the routine does not start");
        return {};
    }
    return handler->StartRoutine(std::move(routine));
}

void UpdateProvider::StopCoroutine(const engine::RoutineHandle& handle) {
    handler->StopRoutine(handle);
}

void UpdateProvider::StopAllCoroutines() {
    handler->StopAllRoutines();
}

std::shared_ptr<IScheduledUpdateAction> UpdateProvider::AddUpdateScheduledAction(float remainingTime,
                                                                                 std::function<void()> onUpdate,
                                                                                 std::function<void()> onComplete) {
    auto action = std::make_shared<ScheduledUpdateAction>(remainingTime, std::move(onUpdate), std::move(onComplete));
    // Weak both ways: the frame list owns the action, and the action must not own itself or this provider.
    action->AddOnComplete([provider = std::weak_ptr<UpdateProvider>(engine::SharedFrom(this)),
                           weakAction = std::weak_ptr<ScheduledUpdateAction>(action)] {
        // Both locks last until the removal returns, so the action stays alive even if the list
        // gives up its own pointer there.
        const auto self = provider.lock();
        const auto completed = weakAction.lock();
        if (self && completed) {
            self->RemoveUpdateScheduledAction(completed);
        }
    });
    action->Run();
    handler->OnUpdate().Add(action);
    return action;
}

void UpdateProvider::RemoveUpdateScheduledAction(const std::shared_ptr<IScheduledUpdateAction>& action) {
    if (!action) {
        return;
    }
    // Reset comes before the removal because a removal during a dispatch only marks the entry, and
    // that dispatch may still tick it.
    action->ResetAction();
    handler->OnUpdate().Remove(UpdateKey(action.get(), &IScheduledUpdateAction::Tick));
}

UpdateKey UpdateProvider::Subscribe(UpdateList& list, UpdateCallback callback) {
    // The counter is raised before use, so the first number is 1: UpdateKey reads 0 as unset. One
    // counter serves all three lists, so their numbers do not repeat one another.
    const UpdateKey key = callback.Key().IsSet() ? callback.Key() : UpdateKey::Numbered(++lastCallbackNumber);
    list.Add(key, std::move(callback.Function()));
    return key;
}

}  // namespace quarry
