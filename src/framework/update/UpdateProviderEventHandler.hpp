#pragma once

#include "engine/scene/Component.hpp"
#include "framework/update/UpdateList.hpp"

namespace quarry {

/// The component on an update provider's updater object: the engine's frame, fixed-step and late-frame hooks
/// call its three subscriber lists.
class UpdateProviderEventHandler final : public engine::Component {
public:
    [[nodiscard]] UpdateList& OnUpdate() { return onUpdate; }
    [[nodiscard]] UpdateList& OnFixedUpdate() { return onFixedUpdate; }
    [[nodiscard]] UpdateList& OnLateUpdate() { return onLateUpdate; }

protected:
    void Update() override { onUpdate.Dispatch(); }
    void FixedUpdate() override { onFixedUpdate.Dispatch(); }
    void LateUpdate() override { onLateUpdate.Dispatch(); }
    /// Lets go of every subscriber, which the lists keep alive.
    void OnDestroy() override;

private:
    UpdateList onUpdate;
    UpdateList onFixedUpdate;
    UpdateList onLateUpdate;
};

}  // namespace quarry
