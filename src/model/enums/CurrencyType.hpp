#pragma once

#include <cstdint>

namespace quarry {

/// The kinds of thing the player can earn or spend.
enum class CurrencyType : std::int32_t {
    SoftCurrency = 0,
    Elixir = 1,
    Diamond = 2,
    Chest = 3,
    Ads = 4,
};

}  // namespace quarry
