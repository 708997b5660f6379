/*
 * Reads an agent's configuration from JSON.
 */
#include "model/config/AgentConfigVO.hpp"

#include "model/config/ConfigJson.hpp"

namespace quarry {

void from_json(const nlohmann::json& json, AgentConfigVO& config) {
    // The cast selects the base class's reader; without it this function would call itself
    // endlessly.
    from_json(json, static_cast<EntityConfigVO&>(config));
    ConfigJson::Read(json, "level", config.level);
    ConfigJson::Read(json, "basePower", config.basePower);
}

}  // namespace quarry
