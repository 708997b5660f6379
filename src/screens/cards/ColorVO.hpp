#pragma once

#include "engine/math/Color.hpp"
#include "model/enums/CardType.hpp"

namespace quarry {

/// The light colour of a rarity on the manager-card screen's backgrounds.
struct ColorVO {
    CardType cardType = CardType::Common;
    engine::Color lightColor = engine::Color::White();
};

}  // namespace quarry
