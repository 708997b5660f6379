#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/math/Color.hpp"
#include "model/enums/CardType.hpp"

namespace quarry {

/// The colours the card screens draw a card of one type with; every colour is white unless set.
class ChestOpeningBGColorVO {
public:
    CardType cardType = CardType::Common;
    engine::Color light = engine::Color::White();
    engine::Color stroke = engine::Color::White();
    engine::Color background = engine::Color::White();
};

/// Members "cardType" (the number of the type) and "light", "stroke", "background" ([r, g, b, a], each from 0 to
/// 1); a missing or malformed colour stays white.
void from_json(const nlohmann::json& json, ChestOpeningBGColorVO& colors);

}  // namespace quarry
