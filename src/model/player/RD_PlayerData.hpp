#pragma once

#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "model/config/SafeSerializedScriptableObject.hpp"
#include "model/player/PlayerVO.hpp"

namespace quarry {

/// The runtime-data asset that holds the live player record. Its stored record is never read: loading the
/// player state puts a fresh one in.
class RD_PlayerData : public SafeSerializedScriptableObject {
public:
    std::shared_ptr<PlayerVO> vo = std::make_shared<PlayerVO>();
};

void from_json(const nlohmann::json& json, RD_PlayerData& asset);

}  // namespace quarry
