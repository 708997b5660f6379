/*
 * Holds the scene's grid view and the list of entity records behind the `IGridModel` interface.
 * The two are independent: records can be added and read without a view, while questions that
 * start from a node id need one.
 */
#pragma once

#include "model/grid/IGridModel.hpp"

namespace quarry {

class GridModel : public IGridModel {
public:
    [[nodiscard]] const std::shared_ptr<IGridView>& View() const override { return view; }
    // Replaces the view alone; existing records stay and keep the nodes they were given.
    void SetView(std::shared_ptr<IGridView> gridView) override { view = std::move(gridView); }
    [[nodiscard]] std::optional<GridSettings> GetSettings() const override;
    void EnableGridSystem() override;

    // This is the live list, not a copy: adding or removing a record while looping over it can
    // invalidate the loop's iterators.
    [[nodiscard]] const std::vector<std::shared_ptr<NodeEntityData>>& NodeEntityDataList() const override {
        return records;
    }
    void AddNodeEntityData(std::vector<std::shared_ptr<Node>> nodes,
                           std::shared_ptr<IEntityRuntimeVO> runtimeVO) override;
    void AddOccupiedEnvironmentNodes(const std::vector<std::shared_ptr<Node>>& nodes) override;
    void ForceToOccupiedNode(const std::shared_ptr<Node>& node) override;
    void ForceToAvailableNode(const std::shared_ptr<Node>& node) override;
    [[nodiscard]] std::shared_ptr<NodeEntityData> GetNodeEntityData(
        const std::shared_ptr<IEntityRuntimeVO>& runtimeVO) const override;
    [[nodiscard]] std::shared_ptr<NodeEntityData> GetNodeEntityData(const std::shared_ptr<Node>& node) const override;
    void RemoveEntityNodeData(Vector2Int nodeId) override;

    [[nodiscard]] std::vector<std::shared_ptr<NodeEntityData>> GetNodeEntityNeighboursList(
        const std::shared_ptr<IEntityRuntimeVO>& runtimeVO) const override;
    [[nodiscard]] std::vector<std::shared_ptr<NodeEntityData>> GetNodeEntityNeighboursList(
        Vector2Int nodeId) const override;
    [[nodiscard]] std::vector<std::shared_ptr<Node>> GetEmptyNodeNeighboursList(Vector2Int nodeId) const override;
    [[nodiscard]] std::vector<std::shared_ptr<Node>> GetEmptyNodeNeighboursList(
        const std::shared_ptr<IEntityRuntimeVO>& runtimeVO) const override;

private:
    // Null without a view or when the view has no such node.
    [[nodiscard]] std::shared_ptr<Node> FindNode(Vector2Int nodeId) const;
    // Shared step of both record neighbour queries; it appends at most one record.
    void AppendRecordAt(std::optional<Vector2Int> nodeId, std::vector<std::shared_ptr<NodeEntityData>>& result) const;

    std::shared_ptr<IGridView> view;
    // Kept in insertion order and searched from the front, so lookups take time in proportion to
    // the number of records.
    std::vector<std::shared_ptr<NodeEntityData>> records;
};

}  // namespace quarry
