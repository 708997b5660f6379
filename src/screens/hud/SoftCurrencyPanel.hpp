#pragma once

#include "screens/hud/CurrencyIconPanel.hpp"

namespace quarry {

/// The top bar's gold total and icon.
class SoftCurrencyPanel final : public CurrencyIconPanel<SoftCurrencyPanel> {};

}  // namespace quarry
