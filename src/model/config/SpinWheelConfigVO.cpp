/*
 * Fills one spin wheel gift from its JSON object.
 */
#include "model/config/SpinWheelConfigVO.hpp"

#include "model/config/ConfigJson.hpp"

namespace quarry {

void from_json(const nlohmann::json& json, SpinWheelConfigVO& gift) {
    ConfigJson::Read(json, "configId", gift.configId);
    ConfigJson::Read(json, "giftType", gift.giftType);
    ConfigJson::Read(json, "sprite", gift.sprite);
    ConfigJson::Read(json, "rewardValue", gift.rewardValue);
    // The key has to match the data letter for letter, in this spelling.
    ConfigJson::Read(json, "probabilty", gift.probabilty);
}

}  // namespace quarry
