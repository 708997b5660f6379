#pragma once

#include "screens/hud/CurrencyIconPanel.hpp"

namespace quarry {

/// The top bar's diamond total and icon.
class DiamondCurrencyPanel final : public CurrencyIconPanel<DiamondCurrencyPanel> {};

}  // namespace quarry
