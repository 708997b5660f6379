/*
 * Looks up the one card configuration that fits a station and returns it in a list if the player
 * has a stack of it, or an empty list otherwise.
 */
#include "gameplay/cards/GetStationEquippableCardListFunction.hpp"

#include "model/config/CardReward.hpp"
#include "model/records/PlayerCardData.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void GetStationEquippableCardListFunction::Inject(toolkit::Injector& injector) {
    MVCFunction::Inject(injector);
    injector.Get(_cardListModel);
    injector.Get(_playerModel);
}

std::vector<std::shared_ptr<CardConfigVO>> GetStationEquippableCardListFunction::Execute(
    std::shared_ptr<StationRuntimeVO> station) {
    if (!station) {
        return {};
    }
    CardReward key;
    key.entityType = EntityType::Station;
    key.stationType = station->StationType();
    key.cardType = station->CardType();
    std::shared_ptr<CardConfigVO> card = _cardListModel->GetCardConfigVO(key);
    // Only the presence of the stack is tested, so a stack with a count of 0 still lists its card.
    if (!card || !_playerModel->GetCardData(card->configId)) {
        return {};
    }
    return {std::move(card)};
}

}  // namespace quarry
