/*
 * Raises the gold in the model first, so the balance announced already includes the added amount.
 */
#include "model/commands/AddSoftCurrencyCommand.hpp"

namespace quarry {

void AddSoftCurrencyCommand::Execute() {
    _playerModel->AddSoftCurrency(_value);
    Announce(_playerSignals->SoftCurrencyChanged, _playerModel->GetSoftCurrency(), _value, CurrencyType::SoftCurrency,
             _analyticsEventParameter);
}

}  // namespace quarry
