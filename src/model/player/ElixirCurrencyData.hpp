#pragma once

#include "model/player/CurrencyBaseData.hpp"

namespace quarry {

/// The player's elixir; saved under "ELIXIR_CURRENCY_DATA".
class ElixirCurrencyData : public CurrencyBaseData {};

}  // namespace quarry
