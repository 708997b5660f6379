/*
 * Joins the entity fields and the earnable numbers in one record, both read from the same flat
 * JSON object.
 */
#pragma once

#include "model/config/EarnableEntityConfigValues.hpp"
#include "model/config/EntityConfigVO.hpp"

namespace quarry {

class ForgeConfigVO : public EntityConfigVO, public EarnableEntityConfigValues {
private:
    // Friendship lets the free function call the protected ReadEarnableValues.
    friend void from_json(const nlohmann::json& json, ForgeConfigVO& config);
};

void from_json(const nlohmann::json& json, ForgeConfigVO& config);

}  // namespace quarry
