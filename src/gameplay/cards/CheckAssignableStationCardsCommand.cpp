/*
 * Matches one injected station card against the listed stations and sends `AssignableCardEarned`
 * for those that fit. It only announces: no card is assigned and the stack is not reduced.
 */
#include "gameplay/cards/CheckAssignableStationCardsCommand.hpp"

#include <vector>

#include "model/records/PlayerCardData.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void CheckAssignableStationCardsCommand::Inject(toolkit::Injector& injector) {
    MVCCommand::Inject(injector);
    injector.Get(_cardConfigVO);
    injector.Get(_playerModel);
    injector.Get(_stationListModel);
    injector.Get(_stationSignals);
}

void CheckAssignableStationCardsCommand::Execute() {
    if (!_cardConfigVO || _cardConfigVO->assigneeType != EntityType::Station) {
        return;
    }
    const std::shared_ptr<PlayerCardData> stack = _playerModel->GetCardData(_cardConfigVO->configId);
    // A stack can be on record with no cards in it, so the count is checked as well as the
    // pointer.
    if (!stack || stack->cardCount == 0) {
        return;
    }
    // A copy: a listener may change the list.
    const std::vector<std::shared_ptr<StationRuntimeVO>> stations = _stationListModel->GetRuntimeDataList();
    for (const std::shared_ptr<StationRuntimeVO>& station : stations) {
        // Both station type and rarity must match. With one card in the stack and two matching
        // stations, both are told.
        if (station->StationType() == _cardConfigVO->stationType && station->CardType() == _cardConfigVO->type) {
            _stationSignals->AssignableCardEarned.Dispatch(station, stack);
        }
    }
}

}  // namespace quarry
