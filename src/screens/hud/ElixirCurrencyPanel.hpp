#pragma once

#include "screens/hud/CurrencyIconPanel.hpp"

namespace quarry {

/// The top bar's elixir total and icon.
class ElixirCurrencyPanel final : public CurrencyIconPanel<ElixirCurrencyPanel> {};

}  // namespace quarry
