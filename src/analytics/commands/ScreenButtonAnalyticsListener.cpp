/*
 * Turns panel signals into "screen_buttons" events. Listen subscribes to both signals, and either
 * callback ends in SendButton, which uses the client and level index stored at construction.
 */
#include "analytics/commands/ScreenButtonAnalyticsListener.hpp"

#include <utility>

#include "analytics/Analytics.hpp"
#include "analytics/AnalyticsEventParameters.hpp"
#include "framework/screen/IPanelVO.hpp"

namespace quarry {

ScreenButtonAnalyticsListener::ScreenButtonAnalyticsListener(std::shared_ptr<engine::AnalyticsClient> analyticsClient,
                                                             std::int32_t gameLevelIndex)
    : _analyticsClient(std::move(analyticsClient)), _playerGameLevelIndex(gameLevelIndex) {}

void ScreenButtonAnalyticsListener::Listen(ScreenSignals& screenSignals) {
    // Each callback captures a shared pointer to this object, which keeps it alive after its
    // creator lets go.
    panelRetrieved = screenSignals.AfterRetrievedPanel.AddListener(
        [self = shared_from_this()](const std::shared_ptr<IPanelVO>& panel,
                                    const std::shared_ptr<PanelTemplate>& /*panelTemplate*/) {
            // A null panel or one without a key still sends an event, with an empty button name.
            self->SendButton(panel ? panel->Key().value_or("") : "");
        });
    panelClosed = screenSignals.OnPanelClosed.AddListener(
        [self = shared_from_this()](const std::string& key, int /*layer*/) { self->SendButton(key); });
}

// The stored index does not follow the player: a listener made at index 4 keeps reporting
// "level_id" 5.
void ScreenButtonAnalyticsListener::SendButton(std::string button) const {
    Corvalen::Analytics::LogEvent(*_analyticsClient, "screen_buttons",
                                  AnalyticsEventParameters::ForLevel(_playerGameLevelIndex)
                                      .Set("button", std::move(button))
                                      .Set("action", "open"));
}

}  // namespace quarry
