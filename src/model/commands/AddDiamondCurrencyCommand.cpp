/*
 * Changes the model first, then announces the diamond balance read back from it along with the
 * amount added.
 */
#include "model/commands/AddDiamondCurrencyCommand.hpp"

namespace quarry {

void AddDiamondCurrencyCommand::Execute() {
    _playerModel->AddDiamondCurrency(_value);
    Announce(_playerSignals->DiamondCurrencyChanged, _playerModel->GetDiamondCurrency(), _value, CurrencyType::Diamond,
             _analyticsEventParameter);
}

}  // namespace quarry
