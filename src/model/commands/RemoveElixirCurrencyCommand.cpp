/*
 * Spends elixir through the model and announces the resulting balance; the model's return value is
 * deliberately dropped.
 */
#include "model/commands/RemoveElixirCurrencyCommand.hpp"

namespace quarry {

void RemoveElixirCurrencyCommand::Execute() {
    static_cast<void>(_playerModel->RemoveElixirCurrency(_value));
    Announce(_playerSignals->ElixirCurrencyChanged, _playerModel->GetElixirCurrency(), -_value, CurrencyType::Elixir,
             _analyticsEventParameter);
}

}  // namespace quarry
