#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/scene/GameObject.hpp"
#include "framework/update/IUpdateProvider.hpp"
#include "framework/update/UpdateProviderEventHandler.hpp"
#include "toolkit/IInjectable.hpp"

namespace quarry {

/// A context's update provider. Once injected it makes the object "Updater[" + root name + "]" under the
/// context's root object (injected under CONTEXT_VIEW) with the handler whose lists it fills; releasing the
/// provider destroys that object, and with it the provider's routines.
/// Warning: usable once injected (the context's binder does that when it makes the provider).
class UpdateProvider final : public IUpdateProvider, public toolkit::IInjectable {
public:
    UpdateProvider() = default;
    UpdateProvider(const UpdateProvider&) = delete;
    UpdateProvider& operator=(const UpdateProvider&) = delete;
    ~UpdateProvider() override;

    void Inject(toolkit::Injector& injector) override;
    void PostConstruct() override;

    UpdateKey AddUpdate(UpdateCallback callback) override;
    void RemoveUpdate(const UpdateKey& key) override;
    UpdateKey AddFixedUpdate(UpdateCallback callback) override;
    void RemoveFixedUpdate(const UpdateKey& key) override;
    UpdateKey AddLateUpdate(UpdateCallback callback) override;
    void RemoveLateUpdate(const UpdateKey& key) override;

    engine::RoutineHandle StartCoroutine(engine::Routine routine) override;
    void StopCoroutine(const engine::RoutineHandle& handle) override;
    void StopAllCoroutines() override;

    std::shared_ptr<IScheduledUpdateAction> AddUpdateScheduledAction(float remainingTime,
                                                                     std::function<void()> onUpdate,
                                                                     std::function<void()> onComplete) override;
    void RemoveUpdateScheduledAction(const std::shared_ptr<IScheduledUpdateAction>& action) override;

private:
    UpdateKey Subscribe(UpdateList& list, UpdateCallback callback);

    std::shared_ptr<engine::GameObject> contextView;
    std::weak_ptr<engine::GameObject> updater;
    std::shared_ptr<UpdateProviderEventHandler> handler;
    std::uint64_t lastCallbackNumber = 0;
};

}  // namespace quarry
