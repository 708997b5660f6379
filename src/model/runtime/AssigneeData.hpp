#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/Object.hpp"
#include "model/enums/EntityType.hpp"

namespace quarry {

/// What an agent works on: the mined entity's runtime id and kind.
class AssigneeData : public engine::Object {
public:
    AssigneeData() = default;
    AssigneeData(std::string runtimeId, EntityType entityType)
        : runtimeId(std::move(runtimeId)), entityType(entityType) {}

    std::string runtimeId;
    EntityType entityType = EntityType::None;
};

/// Saved as {"runtime_id", "entity_type"}; missing or null members keep their defaults.
void to_json(nlohmann::json& json, const AssigneeData& data);
void from_json(const nlohmann::json& json, AssigneeData& data);

}  // namespace quarry
