/*
 * Spends gold through the model; a request of 20 is announced as -20 beside the balance read
 * afterwards.
 */
#include "model/commands/RemoveSoftCurrencyCommand.hpp"

namespace quarry {

void RemoveSoftCurrencyCommand::Execute() {
    static_cast<void>(_playerModel->RemoveSoftCurrency(_value));
    Announce(_playerSignals->SoftCurrencyChanged, _playerModel->GetSoftCurrency(), -_value, CurrencyType::SoftCurrency,
             _analyticsEventParameter);
}

}  // namespace quarry
