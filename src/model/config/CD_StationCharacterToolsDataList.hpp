/*
 * Declares the list asset for station character tools and its JSON reader.
 */
#pragma once

#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "model/config/SafeSerializedScriptableObject.hpp"
#include "model/config/StationCharacterToolConfigVO.hpp"

namespace quarry {

/// The tools of the station worker figures.
class CD_StationCharacterToolsDataList : public SafeSerializedScriptableObject {
public:
    // Entries are shared pointers, so a holder of one sees changes made through another.
    std::vector<std::shared_ptr<StationCharacterToolConfigVO>> _list;
};

void from_json(const nlohmann::json& json, CD_StationCharacterToolsDataList& asset);

}  // namespace quarry
