/*
 * Converts an assignment to and from its saved JSON object.
 */
#include "model/runtime/AssigneeData.hpp"

#include <nlohmann/json.hpp>

#include "model/config/ConfigJson.hpp"

namespace quarry {

void to_json(nlohmann::json& json, const AssigneeData& data) {
    // The kind is stored as its number, so renumbering EntityType would change the meaning of
    // existing saves.
    json = nlohmann::json{{"runtime_id", data.runtimeId}, {"entity_type", static_cast<std::int32_t>(data.entityType)}};
}

void from_json(const nlohmann::json& json, AssigneeData& data) {
    ConfigJson::ReadOptional(json, "runtime_id", data.runtimeId);
    ConfigJson::ReadOptional(json, "entity_type", data.entityType);
}

}  // namespace quarry
