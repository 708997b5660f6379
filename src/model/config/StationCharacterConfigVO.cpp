/*
 * Reads the figure's own id and the id of the card it stands for, both as text.
 */
#include "model/config/StationCharacterConfigVO.hpp"

#include "model/config/ConfigJson.hpp"

namespace quarry {

void from_json(const nlohmann::json& json, StationCharacterConfigVO& character) {
    ConfigJson::Read(json, "configId", character.configId);
    ConfigJson::Read(json, "cardConfigId", character.cardConfigId);
}

}  // namespace quarry
