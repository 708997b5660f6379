#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/Object.hpp"
#include "model/Vector2Int.hpp"

namespace quarry {

/// The saved record of one placed entity of the grid.
class PlayerEntityBaseData : public virtual engine::Object {
public:
    std::string configId;
    /// A GUID made when the record is created; links the record, the runtime value object and the view.
    std::string runtimeId;
    std::int32_t level = 0;
    Vector2Int nodeId;

    void AddLevel(std::int32_t upgradeAmount) { level += upgradeAmount; }
    void SetNodeId(Vector2Int newNodeId) { nodeId = newNodeId; }
};

void to_json(nlohmann::json& json, const PlayerEntityBaseData& data);
/// Missing or null members keep their defaults; a member of the wrong kind throws AssetFormatError.
void from_json(const nlohmann::json& json, PlayerEntityBaseData& data);

}  // namespace quarry
