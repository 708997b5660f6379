/*
 * Retains itself, then ends in one of two ways: `Fail` without a card, or `Release` with the
 * card's id after the cards are added and announced.
 */
#include "model/commands/AddCardsCommand.hpp"

#include <string>

namespace quarry {

void AddCardsCommand::Execute() {
    Retain();
    if (!_cardConfigVO) {
        Fail();
        return;
    }
    _playerModel->AddCard(_cardConfigVO->configId, _amount);
    _playerSignals->CardsDataChanged.Dispatch(_cardConfigVO);
    Release({toolkit::Value(std::string(_cardConfigVO->configId))});
}

}  // namespace quarry
