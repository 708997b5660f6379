/*
 * Passes the positive amount to the model, then announces the balance read back afterwards with
 * the amount negated.
 */
#include "model/commands/RemoveDiamondCurrencyCommand.hpp"

namespace quarry {

void RemoveDiamondCurrencyCommand::Execute() {
    static_cast<void>(_playerModel->RemoveDiamondCurrency(_value));
    Announce(_playerSignals->DiamondCurrencyChanged, _playerModel->GetDiamondCurrency(), -_value, CurrencyType::Diamond,
             _analyticsEventParameter);
}

}  // namespace quarry
