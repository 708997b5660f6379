#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/Object.hpp"
#include "model/enums/AgeType.hpp"

namespace quarry {

/// The configuration every grid entity kind shares.
class EntityConfigVO : public virtual engine::Object {
public:
    std::string configId;
    std::string name;
    AgeType ageType = AgeType::None;
};

void from_json(const nlohmann::json& json, EntityConfigVO& config);

}  // namespace quarry
