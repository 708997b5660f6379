#pragma once

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "model/config/PoolItemCreationInfo.hpp"
#include "model/config/SafeSerializedScriptableObject.hpp"

namespace quarry {

/// The objects each pool makes in advance.
class CD_PoolDataList : public SafeSerializedScriptableObject {
public:
    std::vector<PoolItemCreationInfo> list;
};

void from_json(const nlohmann::json& json, CD_PoolDataList& asset);

}  // namespace quarry
