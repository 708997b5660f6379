/*
 * Reads the entity members, then the resource kind; without the cast the function would call
 * itself.
 */
#include "model/config/ResourceConfigVO.hpp"

#include "model/config/ConfigJson.hpp"

namespace quarry {

void from_json(const nlohmann::json& json, ResourceConfigVO& config) {
    from_json(json, static_cast<EntityConfigVO&>(config));
    ConfigJson::Read(json, "ResourceType", config.resourceType);
}

}  // namespace quarry
