/*
 * Sends one "station_unlock" event per run, combining the injected station's text with the level
 * of its card, which ManagerLevel looks up in the player model.
 */
#include "analytics/commands/StationUnlockedAnalyticsCommand.hpp"

#include "analytics/AnalyticsEventParameters.hpp"
#include "model/records/PlayerCardData.hpp"
#include "model/runtime/StationRuntimeVO.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void StationUnlockedAnalyticsCommand::Inject(toolkit::Injector& injector) {
    AnalyticsEventCommand::Inject(injector);
    injector.Get(_stationRuntimeVO);
}

void StationUnlockedAnalyticsCommand::Execute() {
    Send("station_unlock", LevelParameters()
                               .Set("station_type", AnalyticsEventParameters::StationTypeText(*_stationRuntimeVO))
                               .Set("manager_level", ManagerLevel()));
}

// Returns the level as text. A station without a card id skips the lookup and gives "0", as does a
// card the player model does not return; a card at level 3 gives "3".
std::string StationUnlockedAnalyticsCommand::ManagerLevel() const {
    const std::string& cardConfigId = _stationRuntimeVO->CardConfigId();
    if (cardConfigId.empty()) {
        return "0";
    }
    const std::shared_ptr<PlayerCardData> card = _playerModel->GetCardData(cardConfigId);
    return card ? std::to_string(card->level) : "0";
}

}  // namespace quarry
