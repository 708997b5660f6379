#pragma once

#include <nlohmann/json_fwd.hpp>

#include "model/config/SafeSerializedScriptableObject.hpp"
#include "model/enums/GameWorkspace.hpp"

namespace quarry {

/// Which content workspace this build of the game uses.
class RD_GameStatus : public SafeSerializedScriptableObject {
public:
    GameWorkspace gameWorkspace = GameWorkspace::Development;
};

void from_json(const nlohmann::json& json, RD_GameStatus& asset);

}  // namespace quarry
