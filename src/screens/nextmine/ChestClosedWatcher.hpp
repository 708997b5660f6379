#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Object.hpp"
#include "framework/screen/ScreenSignals.hpp"
#include "model/signals/LevelSignals.hpp"
#include "toolkit/ScopedConnection.hpp"

namespace quarry {

/// Waits, after the next-mine claim, for the level-end chest screen to close, then signals the claim that loads
/// the next level, once. It keeps itself alive through its own listener, so it outlives the closed pop-up.
class ChestClosedWatcher final : public engine::Object {
public:
    /// The key of the chest screen it waits for.
    static constexpr std::string_view kChestOpeningKey = "ChestOpening";

    /// Starts a watcher that lives until the chest screen closes.
    static void Start(const std::shared_ptr<ScreenSignals>& screenSignals,
                      const std::shared_ptr<LevelSignals>& levelSignals);

private:
    void OnPanelClosed(const std::string& key, int layer);

    std::shared_ptr<LevelSignals> levelSignals;
    toolkit::ScopedConnection panelClosedLink;
    /// Let go when the chest screen closes; until then nothing else holds the watcher.
    std::shared_ptr<ChestClosedWatcher> self;
};

}  // namespace quarry
