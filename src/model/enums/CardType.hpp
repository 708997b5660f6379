#pragma once

#include <cstdint>

namespace quarry {

/// A manager card's rarity, also the rarity group of a station.
enum class CardType : std::int32_t {
    Common = 0,
    Rare = 1,
    Epic = 2,
    Legendary = 3,
    Prof = 4,
};

}  // namespace quarry
