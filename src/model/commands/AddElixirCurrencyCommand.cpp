/*
 * Adds to the model before reading the elixir balance, so the announcement carries the new total
 * beside the change.
 */
#include "model/commands/AddElixirCurrencyCommand.hpp"

namespace quarry {

void AddElixirCurrencyCommand::Execute() {
    _playerModel->AddElixirCurrency(_value);
    Announce(_playerSignals->ElixirCurrencyChanged, _playerModel->GetElixirCurrency(), _value, CurrencyType::Elixir,
             _analyticsEventParameter);
}

}  // namespace quarry
