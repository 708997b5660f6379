#pragma once

#include <cstdint>
#include <string_view>

#include "engine/scene/Object.hpp"
#include "model/Vector2Int.hpp"
#include "model/enums/EntityType.hpp"

namespace quarry {

/// What every entity record controller offers whatever its record type.
class IPlayerEntityDataControllerBody : public virtual engine::Object {
public:
    [[nodiscard]] virtual quarry::EntityType EntityType() const = 0;
    /// Rebuilds the lookup by runtime id from the saved list.
    virtual void Initialize() = 0;
    /// Changes nothing when no record has the runtime id.
    virtual void ReplaceNodeId(std::string_view runtimeId, Vector2Int newNodeId) = 0;
    virtual void UpgradeData(std::string_view runtimeId, std::int32_t upgradeAmount) = 0;
    virtual void RemoveData(std::string_view runtimeId) = 0;
};

}  // namespace quarry
