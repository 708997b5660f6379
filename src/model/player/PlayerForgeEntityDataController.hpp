/*
 * Supplies the Forge kind to the shared record controller, whose lookups, changes and saved form
 * are used unchanged.
 */
#pragma once

#include "model/player/PlayerEntityDataControllerBase.hpp"
#include "model/records/PlayerForgeData.hpp"

namespace quarry {

/// Saved under "FORGE_DATA".
class PlayerForgeEntityDataController : public PlayerEntityDataControllerBase<PlayerForgeData> {
public:
    [[nodiscard]] quarry::EntityType EntityType() const override { return quarry::EntityType::Forge; }
};

}  // namespace quarry
