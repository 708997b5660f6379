#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/analytics/AnalyticsClient.hpp"
#include "framework/screen/ScreenSignals.hpp"
#include "toolkit/Connection.hpp"

namespace quarry {

/// Reports every panel opened or closed as "screen_buttons", under the level index it was made with, for the rest
/// of the run. Its two signal listeners own it.
class ScreenButtonAnalyticsListener : public std::enable_shared_from_this<ScreenButtonAnalyticsListener> {
public:
    ScreenButtonAnalyticsListener(std::shared_ptr<engine::AnalyticsClient> analyticsClient,
                                  std::int32_t gameLevelIndex);

    /// Adds the two listeners: on `AfterRetrievedPanel` (the panel's key) and on `OnPanelClosed` (the closed key).
    /// Warning: this listener must already be owned by a std::shared_ptr.
    void Listen(ScreenSignals& screenSignals);

private:
    void SendButton(std::string button) const;

    std::shared_ptr<engine::AnalyticsClient> _analyticsClient;
    std::int32_t _playerGameLevelIndex = 0;
    toolkit::Connection panelRetrieved;
    toolkit::Connection panelClosed;
};

}  // namespace quarry
