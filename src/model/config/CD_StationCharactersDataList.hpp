/*
 * Declares the list asset for station characters and its JSON reader.
 */
#pragma once

#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "model/config/SafeSerializedScriptableObject.hpp"
#include "model/config/StationCharacterConfigVO.hpp"

namespace quarry {

/// The station worker figures.
class CD_StationCharactersDataList : public SafeSerializedScriptableObject {
public:
    // A copied pointer keeps its character alive even after this list is gone.
    std::vector<std::shared_ptr<StationCharacterConfigVO>> _list;
};

void from_json(const nlohmann::json& json, CD_StationCharactersDataList& asset);

}  // namespace quarry
