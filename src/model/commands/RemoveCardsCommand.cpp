/*
 * Takes an amount of one card out of the player model, then signals that card.
 */
#include "model/commands/RemoveCardsCommand.hpp"

namespace quarry {

void RemoveCardsCommand::Execute() {
    if (!_cardConfigVO) {
        return;
    }
    _playerModel->RemoveCard(_cardConfigVO->configId, _amount);
    _playerSignals->CardsDataChanged.Dispatch(_cardConfigVO);
}

}  // namespace quarry
