/*
 * Reads a pool key and the amount that goes with it from one JSON object.
 */
#include "model/config/PoolItemCreationInfo.hpp"

#include "model/config/ConfigJson.hpp"

namespace quarry {

void from_json(const nlohmann::json& json, PoolItemCreationInfo& info) {
    ConfigJson::Read(json, "poolKey", info.poolKey);
    ConfigJson::Read(json, "amount", info.amount);
}

}  // namespace quarry
