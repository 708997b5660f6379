/*
 * Declares the station level multiplier asset and its JSON reader.
 */
#pragma once

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "model/config/SafeSerializedScriptableObject.hpp"
#include "model/config/StationLevelMultiplier.hpp"

namespace quarry {

/// The stations' earning factors per mine.
class CD_StationLevelMultiplierList : public SafeSerializedScriptableObject {
public:
    // Rows are held by value, so growing the vector can invalidate references to them.
    std::vector<StationLevelMultiplier> list;
};

void from_json(const nlohmann::json& json, CD_StationLevelMultiplierList& asset);

}  // namespace quarry
