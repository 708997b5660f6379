/*
 * Groups the signals for earning ticks in two sets: one carries the earning entity itself, the
 * other, prefixed UI_, carries the info panel, so a panel listener is not handed the entity
 * directly.
 */
#pragma once

#include <memory>

#include "engine/scene/Object.hpp"
#include "model/ModelFwd.hpp"
#include "toolkit/Signal.hpp"

namespace quarry {

/// Earning ticks of stations and the forge.
class EarnableSignals : public engine::Object {
public:
    toolkit::Signal<std::shared_ptr<IEarnableEntityRuntimeVO>> TickStarted;
    toolkit::Signal<std::shared_ptr<IEarnableEntityRuntimeVO>> TickCompleted;
    toolkit::Signal<std::shared_ptr<IEntityInfoUIBase>, std::shared_ptr<EarnableTickProgressContainer>> UI_TickUpdate;
    toolkit::Signal<std::shared_ptr<IEntityInfoUIBase>> UI_ShowGoldPanel;
    toolkit::Signal<std::shared_ptr<IEntityInfoUIBase>> UI_GoldButtonClicked;
};

}  // namespace quarry
