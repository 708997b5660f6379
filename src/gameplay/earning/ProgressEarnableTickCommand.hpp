#pragma once

#include <memory>

#include "framework/command/MVCCommand.hpp"
#include "model/lists/EarnableTickProgressContainer.hpp"

namespace engine {
class GameObject;
}  // namespace engine

namespace quarry {

class EarnableSignals;
class EntityInfoUISignals;
class IUpdateProvider;

/// Second step of a tick: replaces the entity's running tick by a new one of the tick length. Each frame adds
/// the frame time to the tick's progress and tells the info panel; a full tick sets the progress back to 0 and,
/// for an automated entity, pays it and starts the next.
/// Order: at completion `EarnableTickCompleted`, then `TickCompleted` (payment), then `TickStarted`.
/// The tick's callbacks hold this command and the container; the container holds the action, and every stop
/// of the action drops the callbacks, so nothing outlives a stopped tick.
class ProgressEarnableTickCommand final : public MVCCommand<std::shared_ptr<EarnableTickProgressContainer>> {
public:
    void Inject(toolkit::Injector& injector) override;
    void Execute(std::shared_ptr<EarnableTickProgressContainer> container) override;

private:
    void OnTick();
    void OnTickCompleted();

    std::shared_ptr<EarnableTickProgressContainer> earnableTickProgressContainer;
    std::shared_ptr<IUpdateProvider> updateProvider;
    std::shared_ptr<EarnableSignals> earnableSignals;
    std::shared_ptr<EntityInfoUISignals> entityInfoUISignals;
    std::shared_ptr<engine::GameObject> contextView;
};

}  // namespace quarry
