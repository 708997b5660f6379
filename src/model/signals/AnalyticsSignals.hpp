#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/Object.hpp"
#include "model/ModelFwd.hpp"
#include "model/Vector2Int.hpp"
#include "model/enums/CurrencyChangeOperation.hpp"
#include "model/enums/CurrencyType.hpp"
#include "toolkit/Signal.hpp"

namespace quarry {

/// Analytics events; heard only by the analytics context.
class AnalyticsSignals : public engine::Object {
public:
    toolkit::Signal<> LevelStarted;
    toolkit::Signal<> LevelCompleted;
    /// (agent level)
    toolkit::Signal<std::int32_t> BuyAgent;
    /// (level of the merged agent)
    toolkit::Signal<std::int32_t> MergeAgents;
    /// (agent level, source, flag)
    toolkit::Signal<std::int32_t, std::string, bool> CreateAgent;
    /// (entity level, node id)
    toolkit::Signal<std::int32_t, Vector2Int> ResourceMined;
    toolkit::Signal<std::shared_ptr<StationRuntimeVO>> StationUnlocked;
    /// (station, count)
    toolkit::Signal<std::shared_ptr<StationRuntimeVO>, std::int32_t> StationAutomated;
    toolkit::Signal<std::shared_ptr<IUpgradeableRuntimeVO>> EntityUpgraded;
    toolkit::Signal<> ScreenButtonClicked;
    /// (booster name, flag)
    toolkit::Signal<std::string, bool> BoosterClicked;
    /// (signed change, cause, currency, event parameter)
    toolkit::Signal<double, CurrencyChangeOperation, CurrencyType, std::shared_ptr<engine::Object>>
        PlayerCurrencyChangedRouter;
    /// (tutorial step id)
    toolkit::Signal<std::int32_t> TutorialStart;
    /// (tutorial step id)
    toolkit::Signal<std::int32_t> TutorialCompleted;
};

}  // namespace quarry
