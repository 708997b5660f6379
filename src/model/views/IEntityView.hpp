#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "framework/mediation/IMVCView.hpp"
#include "model/ModelFwd.hpp"
#include "model/Vector2Int.hpp"
#include "model/enums/EntityType.hpp"
#include "model/views/INodeView.hpp"

namespace engine {
class Tween;
}  // namespace engine

namespace quarry {

/// The view of one entity on the grid: the ids that link it to its value object, its level and its moves.
class IEntityView : public virtual INodeView, public virtual IMVCView {
public:
    // --- Identity ---
    [[nodiscard]] virtual const std::string& GetConfigId() const = 0;
    virtual void SetConfigId(std::string configId) = 0;
    /// The key shared with the entity's value object and saved record.
    [[nodiscard]] virtual const std::string& GetRuntimeId() const = 0;
    virtual void SetRuntimeId(std::string runtimeId) = 0;
    virtual void SetName(std::string name) = 0;

    // --- Level ---
    [[nodiscard]] virtual std::int32_t GetLevel() const = 0;
    virtual void SetLevel(std::int32_t level) = 0;
    [[nodiscard]] virtual EntityType GetEntityType() const = 0;
    /// Takes the new level itself, not an increment.
    virtual void UpgradeLevel(std::int32_t level) = 0;

    // --- Movement ---
    /// Makes the node the start node and glides onto its centre in `duration` seconds; the caller may add
    /// callbacks to the returned tween or wait for it.
    virtual std::shared_ptr<engine::Tween> SetNodeSmooth(const std::shared_ptr<Node>& node, float duration) = 0;
    /// Makes the node the start node and stands on its centre at once.
    virtual void SetNodeInstant(const std::shared_ptr<Node>& node) = 0;
    /// A container with the one move of `GetMovementData`.
    [[nodiscard]] virtual std::shared_ptr<NodeMovementInfoContainer> GetMovementInfoContainer(
        std::optional<Vector2Int> newNodeId) const = 0;
    /// The move from the start node to `newNodeId`; without one, old and new node are both the start node.
    [[nodiscard]] virtual std::shared_ptr<NodeMovementData> GetMovementData(
        std::optional<Vector2Int> newNodeId) const = 0;
};

}  // namespace quarry
