#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Object.hpp"
#include "model/ModelFwd.hpp"
#include "model/Vector2Int.hpp"
#include "model/grid/GridSettings.hpp"
#include "model/grid/NodeEntityData.hpp"

namespace quarry {

class IGridView;

/// Which entity covers which nodes, neighbour questions over those records, and the scene's grid.
class IGridModel : public virtual engine::Object {
public:
    // --- Grid ---
    [[nodiscard]] virtual const std::shared_ptr<IGridView>& View() const = 0;
    /// Set by the grid view's mediator when the view registers.
    virtual void SetView(std::shared_ptr<IGridView> view) = 0;
    /// The current level table's size; nothing without a view or a current table.
    [[nodiscard]] virtual std::optional<GridSettings> GetSettings() const = 0;
    /// Activates every node of the current level's table.
    virtual void EnableGridSystem() = 0;

    // --- Records ---
    /// In the order of first placement.
    [[nodiscard]] virtual const std::vector<std::shared_ptr<NodeEntityData>>& NodeEntityDataList() const = 0;
    /// One record per value object (by identity); a later call replaces its nodes.
    virtual void AddNodeEntityData(std::vector<std::shared_ptr<Node>> nodes,
                                   std::shared_ptr<IEntityRuntimeVO> runtimeVO) = 0;
    /// Decoration is no entity: its nodes become Occupied without a record.
    virtual void AddOccupiedEnvironmentNodes(const std::vector<std::shared_ptr<Node>>& nodes) = 0;
    virtual void ForceToOccupiedNode(const std::shared_ptr<Node>& node) = 0;
    virtual void ForceToAvailableNode(const std::shared_ptr<Node>& node) = 0;
    [[nodiscard]] virtual std::shared_ptr<NodeEntityData> GetNodeEntityData(
        const std::shared_ptr<IEntityRuntimeVO>& runtimeVO) const = 0;
    [[nodiscard]] virtual std::shared_ptr<NodeEntityData> GetNodeEntityData(
        const std::shared_ptr<Node>& node) const = 0;
    /// Drops the record covering that node; node states are left as they are.
    virtual void RemoveEntityNodeData(Vector2Int nodeId) = 0;

    // --- Neighbours (visited Left, Right, Up, Down) ---
    /// Records beside the entity view's start node; one entity on two sides is listed twice.
    [[nodiscard]] virtual std::vector<std::shared_ptr<NodeEntityData>> GetNodeEntityNeighboursList(
        const std::shared_ptr<IEntityRuntimeVO>& runtimeVO) const = 0;
    [[nodiscard]] virtual std::vector<std::shared_ptr<NodeEntityData>> GetNodeEntityNeighboursList(
        Vector2Int nodeId) const = 0;
    /// The neighbours that exist and are not Occupied.
    [[nodiscard]] virtual std::vector<std::shared_ptr<Node>> GetEmptyNodeNeighboursList(Vector2Int nodeId) const = 0;
    /// The empty neighbours of every recorded node, in record order; nothing without a record.
    [[nodiscard]] virtual std::vector<std::shared_ptr<Node>> GetEmptyNodeNeighboursList(
        const std::shared_ptr<IEntityRuntimeVO>& runtimeVO) const = 0;
};

}  // namespace quarry
