#pragma once

#include "model/player/CurrencyBaseData.hpp"

namespace quarry {

/// The player's diamonds; saved under "DIAMOND_CURRENCY_DATA".
class DiamondCurrencyData : public CurrencyBaseData {};

}  // namespace quarry
