#pragma once

#include <cstdint>

#include <nlohmann/json_fwd.hpp>

#include "model/enums/CardType.hpp"
#include "model/enums/EntityType.hpp"
#include "model/enums/StationType.hpp"

namespace quarry {

/// One row of a chest's card reward: `amount` cards of the kind the row stands for.
/// The configuration and the saved records write it with the same member names.
struct CardReward {
    EntityType entityType = EntityType::None;
    StationType stationType = StationType::Production;
    CardType cardType = CardType::Common;
    std::int32_t amount = 1;
};

void from_json(const nlohmann::json& json, CardReward& reward);
void to_json(nlohmann::json& json, const CardReward& reward);

}  // namespace quarry
