/*
 * Fills the station character list from the JSON member "_list", after the base class's part.
 */
#include "model/config/CD_StationCharactersDataList.hpp"

#include "model/config/ConfigJson.hpp"

namespace quarry {

void from_json(const nlohmann::json& json, CD_StationCharactersDataList& asset) {
    from_json(json, static_cast<SafeSerializedScriptableObject&>(asset));
    ConfigJson::Read(json, "_list", asset._list);
}

}  // namespace quarry
