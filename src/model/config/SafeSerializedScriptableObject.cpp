/*
 * Reads the base flag as an optional member, so an asset may leave it out.
 */
#include "model/config/SafeSerializedScriptableObject.hpp"

#include "model/config/ConfigJson.hpp"

namespace quarry {

void from_json(const nlohmann::json& json, SafeSerializedScriptableObject& asset) {
    ConfigJson::ReadOptional(json, "_requireValidation", asset._requireValidation);
}

}  // namespace quarry
