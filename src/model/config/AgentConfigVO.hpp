/*
 * Extends the entity configuration with an agent's level and base power, read from JSON.
 */
#pragma once

#include <cstdint>

#include "model/config/EntityConfigVO.hpp"

namespace quarry {

class AgentConfigVO : public EntityConfigVO {
public:
    std::int32_t level = 1;
    double basePower = 0.0;
};

void from_json(const nlohmann::json& json, AgentConfigVO& config);

}  // namespace quarry
