/*
 * Fills the three numbers from capitalised keys; each must be present, and the duration must also
 * fit a float.
 */
#include "model/config/EarnableEntityConfigValues.hpp"

#include "model/config/ConfigJson.hpp"

namespace quarry {

void EarnableEntityConfigValues::ReadEarnableValues(const nlohmann::json& json) {
    ConfigJson::Read(json, "EarningValue", earningValue);
    ConfigJson::Read(json, "PriceValue", priceValue);
    ConfigJson::Read(json, "DurationValue", durationValue);
}

}  // namespace quarry
