#include "model/config/EntityConfigVO.hpp"

#include "model/config/ConfigJson.hpp"

namespace quarry {

// A missing member throws rather than keeping its default. ConfigDictionary uses the configId read
// here as the record's key.
void from_json(const nlohmann::json& json, EntityConfigVO& config) {
    ConfigJson::Read(json, "configId", config.configId);
    ConfigJson::Read(json, "name", config.name);
    ConfigJson::Read(json, "ageType", config.ageType);
}

}  // namespace quarry
