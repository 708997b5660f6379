#pragma once

#include <cstdint>

#include <nlohmann/json_fwd.hpp>

#include "model/enums/CardType.hpp"
#include "model/enums/StationType.hpp"

namespace quarry {

/// The earning factor of one station kind in one mine.
struct StationLevelMultiplier {
    /// The game level index + 1.
    std::int32_t gameLevel = 0;
    StationType stationType = StationType::Production;
    CardType cardType = CardType::Common;
    std::int32_t levelMultiplier = 0;
};

void from_json(const nlohmann::json& json, StationLevelMultiplier& row);

}  // namespace quarry
