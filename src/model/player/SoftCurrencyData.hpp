#pragma once

#include "model/player/CurrencyBaseData.hpp"

namespace quarry {

/// The player's gold; saved under "SOFT_CURRENCY_DATA".
class SoftCurrencyData : public CurrencyBaseData {};

}  // namespace quarry
