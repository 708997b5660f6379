#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/Object.hpp"
#include "model/enums/CardType.hpp"
#include "model/enums/EntityType.hpp"
#include "model/enums/StationType.hpp"

namespace quarry {

/// A manager card.
class CardConfigVO : public engine::Object {
public:
    std::string configId;
    /// The name of the card's picture.
    std::string sprite;
    std::string cardName;
    std::string cardDescription;
    CardType type = CardType::Common;
    /// Station or Forge.
    EntityType assigneeType = EntityType::Station;
    /// Meaningful for station cards only.
    StationType stationType = StationType::Production;
};

void from_json(const nlohmann::json& json, CardConfigVO& card);

}  // namespace quarry
