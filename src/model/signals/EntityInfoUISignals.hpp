/*
 * Groups the signals that add entities to the info canvas, remove them, and pass mining and tick
 * progress to it.
 */
#pragma once

#include <memory>

#include "engine/scene/Object.hpp"
#include "model/ModelFwd.hpp"
#include "toolkit/Signal.hpp"

namespace quarry {

/// The world's entity info canvases.
class EntityInfoUISignals : public engine::Object {
public:
    toolkit::Signal<std::shared_ptr<IEntityRuntimeVO>> AddEntityToCanvas;
    toolkit::Signal<std::shared_ptr<IEntityRuntimeVO>> RemoveEntityFromCanvas;
    // Carries a MiningDataContainer, whereas AssignableSignals::Mining carries AssigneeData, so a
    // handler for one does not fit the other.
    toolkit::Signal<std::shared_ptr<MiningDataContainer>> Mining;
    toolkit::Signal<std::shared_ptr<MiningDataContainer>> MiningCompleted;
    toolkit::Signal<std::shared_ptr<EarnableTickProgressContainer>> EarnableTick;
    toolkit::Signal<std::shared_ptr<EarnableTickProgressContainer>> EarnableTickCompleted;
    toolkit::Signal<std::shared_ptr<StationEntityInfoUIView>> StationAutomateButtonClicked;
};

}  // namespace quarry
