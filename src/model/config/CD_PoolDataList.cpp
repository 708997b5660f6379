/*
 * Reads the pool creation list from JSON, after the part belonging to its base class.
 */
#include "model/config/CD_PoolDataList.hpp"

#include "model/config/ConfigJson.hpp"

namespace quarry {

void from_json(const nlohmann::json& json, CD_PoolDataList& asset) {
    from_json(json, static_cast<SafeSerializedScriptableObject&>(asset));
    ConfigJson::Read(json, "list", asset.list);
}

}  // namespace quarry
