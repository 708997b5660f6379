#include "screens/nextmine/ChestClosedWatcher.hpp"

#include <utility>

namespace quarry {

void ChestClosedWatcher::Start(const std::shared_ptr<ScreenSignals>& screenSignals,
                               const std::shared_ptr<LevelSignals>& levelSignals) {
    auto watcher = std::make_shared<ChestClosedWatcher>();
    watcher->levelSignals = levelSignals;
    watcher->panelClosedLink =
        screenSignals->OnPanelClosed.AddListener(watcher.get(), &ChestClosedWatcher::OnPanelClosed);
    watcher->self = watcher;
}

void ChestClosedWatcher::OnPanelClosed(const std::string& key, int /*layer*/) {
    if (key != kChestOpeningKey) {
        return;
    }
    // Taken first: the watcher ends when this call returns, and a second close of a chest screen finds no listener.
    const std::shared_ptr<ChestClosedWatcher> lastHolder = std::move(self);
    panelClosedLink = {};
    levelSignals->LevelCompleteClaimButtonClicked.Dispatch();
}

}  // namespace quarry
