#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Object.hpp"
#include "model/ModelFwd.hpp"
#include "model/Vector2Int.hpp"
#include "model/enums/EntityType.hpp"
#include "model/views/IEntityView.hpp"

namespace quarry {

/// The live state of anything on the grid while its level is played, and the view that shows it.
class IEntityRuntimeVO : public virtual engine::Object {
public:
    // --- Identity ---
    [[nodiscard]] virtual const std::string& ConfigId() const = 0;
    virtual void SetConfigId(std::string configId) = 0;
    /// The key shared with the entity's view and saved record.
    [[nodiscard]] virtual const std::string& RuntimeId() const = 0;
    [[nodiscard]] virtual const std::string& Name() const = 0;
    virtual void SetName(std::string name) = 0;
    [[nodiscard]] virtual std::int32_t EntityLevel() const = 0;
    virtual void SetEntityLevel(std::int32_t entityLevel) = 0;
    /// The kind, fixed by the value object's class (None for bubbles and rewards).
    [[nodiscard]] virtual quarry::EntityType EntityType() const = 0;

    // --- View and node ---
    /// Nothing before the view is given.
    [[nodiscard]] virtual std::shared_ptr<IEntityView> BaseView() const = 0;
    /// The entity's start node; bubbles and rewards leave it unset.
    [[nodiscard]] virtual Vector2Int NodeId() const = 0;
    virtual void SetNodeId(Vector2Int nodeId) = 0;
    /// The view as the type asked for; nothing without a view or when the view is not one.
    template <typename TView>
    [[nodiscard]] std::shared_ptr<TView> GetEntityView() const {
        return std::dynamic_pointer_cast<TView>(BaseView());
    }

    // --- Movement (the view's moves; nothing without a view) ---
    [[nodiscard]] virtual std::shared_ptr<NodeMovementInfoContainer> GetMovementInfoContainer(
        Vector2Int targetNodeId) const = 0;
    [[nodiscard]] virtual std::shared_ptr<NodeMovementData> GetMovementData(
        std::optional<Vector2Int> newNodeId) const = 0;
};

}  // namespace quarry
