#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "model/runtime/IEntityRuntimeVO.hpp"

namespace quarry {

/// What every value object on the grid stores: its ids, name, level and node. An entity of this base does not
/// move: both movement operations give nothing (bubbles and rewards; no rule moves them).
class EntityRuntimeVOBase : public virtual IEntityRuntimeVO {
public:
    [[nodiscard]] const std::string& ConfigId() const override { return configId; }
    void SetConfigId(std::string value) override { configId = std::move(value); }
    [[nodiscard]] const std::string& RuntimeId() const override { return runtimeId; }
    /// Set by whoever creates the value object: the saved record's id, or a new GUID for a bubble or reward.
    void SetRuntimeId(std::string value) { runtimeId = std::move(value); }
    [[nodiscard]] const std::string& Name() const override { return name; }
    void SetName(std::string value) override { name = std::move(value); }
    [[nodiscard]] std::int32_t EntityLevel() const override { return entityLevel; }
    void SetEntityLevel(std::int32_t value) override { entityLevel = value; }
    [[nodiscard]] Vector2Int NodeId() const override { return nodeId; }
    void SetNodeId(Vector2Int value) override { nodeId = value; }

    [[nodiscard]] std::shared_ptr<NodeMovementInfoContainer> GetMovementInfoContainer(
        Vector2Int targetNodeId) const override;
    [[nodiscard]] std::shared_ptr<NodeMovementData> GetMovementData(std::optional<Vector2Int> newNodeId) const override;

private:
    std::string configId;
    std::string runtimeId;
    std::string name;
    std::int32_t entityLevel = 0;
    Vector2Int nodeId;
};

}  // namespace quarry
