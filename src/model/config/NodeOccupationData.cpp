/*
 * Fills a node occupation record from the JSON members named after its two fields.
 */
#include "model/config/NodeOccupationData.hpp"

#include "model/config/ConfigJson.hpp"

namespace quarry {

void from_json(const nlohmann::json& json, NodeOccupationData& data) {
    ConfigJson::Read(json, "nodeId", data.nodeId);
    ConfigJson::Read(json, "nodeState", data.nodeState);
}

}  // namespace quarry
