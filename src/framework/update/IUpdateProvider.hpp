#pragma once

#include <functional>
#include <memory>

#include "engine/routine/Routine.hpp"
#include "engine/scene/Object.hpp"
#include "framework/update/IScheduledUpdateAction.hpp"
#include "framework/update/UpdateCallback.hpp"
#include "framework/update/UpdateKey.hpp"

namespace quarry {

/// A context's frame ticks, routines and scheduled actions.
/// Each list calls the callbacks present when its tick begins, in subscription order: a callback added during a
/// tick is first called on the next one; a callback removed during a tick is still called later in that tick
/// (a scheduled action removed that way does nothing). Frame callbacks and scheduled actions share one list.
class IUpdateProvider : public virtual engine::Object {
public:
    /// Appends to the frame list; the same callback added twice is called twice. Returns the key that removes it.
    virtual UpdateKey AddUpdate(UpdateCallback callback) = 0;
    /// Removes the last entry with this key; nothing when there is none.
    virtual void RemoveUpdate(const UpdateKey& key) = 0;
    virtual UpdateKey AddFixedUpdate(UpdateCallback callback) = 0;
    virtual void RemoveFixedUpdate(const UpdateKey& key) = 0;
    virtual UpdateKey AddLateUpdate(UpdateCallback callback) = 0;
    virtual void RemoveLateUpdate(const UpdateKey& key) = 0;

    /// Runs the routine at once up to its first wait; routines end when the provider's updater object goes.
    virtual engine::RoutineHandle StartCoroutine(engine::Routine routine) = 0;
    virtual void StopCoroutine(const engine::RoutineHandle& handle) = 0;
    virtual void StopAllCoroutines() = 0;

    /// A running countdown of `remainingTime` seconds, first ticked at the next frame. Either callback may be empty.
    virtual std::shared_ptr<IScheduledUpdateAction> AddUpdateScheduledAction(float remainingTime,
                                                                             std::function<void()> onUpdate,
                                                                             std::function<void()> onComplete) = 0;
    /// Stops the action and takes it off the frame list; nothing more when already stopped.
    virtual void RemoveUpdateScheduledAction(const std::shared_ptr<IScheduledUpdateAction>& action) = 0;
};

}  // namespace quarry
