#pragma once

#include "engine/scene/Component.hpp"
#include "framework/update/UpdateList.hpp"

namespace quarry {

/// The component on an update provider's updater object: the engine's frame, fixed-step and late-frame hooks
/// call its three subscriber lists. A subscriber that throws is logged under the updater object's name.
class UpdateProviderEventHandler final : public engine::Component {
public:
    [[nodiscard]] UpdateList& OnUpdate() { return onUpdate; }
    [[nodiscard]] UpdateList& OnFixedUpdate() { return onFixedUpdate; }
    [[nodiscard]] UpdateList& OnLateUpdate() { return onLateUpdate; }

protected:
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    /// Lets go of every subscriber, which the lists keep alive.
    void OnDestroy() override;

private:
    UpdateList onUpdate;
    UpdateList onFixedUpdate;
    UpdateList onLateUpdate;
};

}  // namespace quarry
