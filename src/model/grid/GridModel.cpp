/*
 * Records which nodes each entity covers and answers neighbour questions from those records and
 * the grid view. Node lookups go through the view, so without one they find nothing and the
 * neighbour lists that need them stay empty. Two kinds of answer exist side by side: record
 * queries search `records`, while empty-node queries read each node's own state. A node can
 * therefore be Occupied with no record, and removing a record does not free its nodes.
 */
#include "model/grid/GridModel.hpp"

#include <algorithm>

#include "model/grid/GridUtils.hpp"
#include "model/grid/IGridView.hpp"
#include "model/grid/Node.hpp"
#include "model/runtime/IEntityRuntimeVO.hpp"
#include "model/views/IEntityView.hpp"

namespace quarry {

std::optional<GridSettings> GridModel::GetSettings() const {
    return view ? view->GetSettings() : std::nullopt;
}

void GridModel::EnableGridSystem() {
    // The view gives no table while it has no current level, so calling this too early activates
    // nothing and has to be repeated later.
    const GridLevelNodeVO::NodeTable* current = view ? view->GetNodeDataList() : nullptr;
    if (!current) {
        return;
    }
    for (const auto& [nodeId, node] : *current) {
        node->isActive = true;
    }
}

void GridModel::AddNodeEntityData(std::vector<std::shared_ptr<Node>> nodes,
                                  std::shared_ptr<IEntityRuntimeVO> runtimeVO) {
    // Value objects are compared by pointer, so two with equal contents still get separate
    // records.
    auto record = std::find_if(records.begin(), records.end(), [&](const std::shared_ptr<NodeEntityData>& data) {
        return data->GetRuntimeVO() == runtimeVO;
    });
    if (record == records.end()) {
        // `insert` may move the vector's storage, so `record` is taken from its result and is
        // valid for the `Set` below in both cases.
        record = records.insert(records.end(), std::make_shared<NodeEntityData>());
    }
    (*record)->Set(std::move(nodes), std::move(runtimeVO));
}

void GridModel::AddOccupiedEnvironmentNodes(const std::vector<std::shared_ptr<Node>>& nodes) {
    for (const std::shared_ptr<Node>& node : nodes) {
        node->SetOccupied();
    }
}

void GridModel::ForceToOccupiedNode(const std::shared_ptr<Node>& node) {
    node->SetOccupied();
}

void GridModel::ForceToAvailableNode(const std::shared_ptr<Node>& node) {
    node->SetAvailable();
}

std::shared_ptr<NodeEntityData> GridModel::GetNodeEntityData(const std::shared_ptr<IEntityRuntimeVO>& runtimeVO) const {
    const auto record = std::find_if(records.begin(), records.end(), [&](const std::shared_ptr<NodeEntityData>& data) {
        return data->GetRuntimeVO() == runtimeVO;
    });
    return record == records.end() ? nullptr : *record;
}

std::shared_ptr<NodeEntityData> GridModel::GetNodeEntityData(const std::shared_ptr<Node>& node) const {
    const auto record = std::find_if(records.begin(), records.end(), [&](const std::shared_ptr<NodeEntityData>& data) {
        // Should several records cover the node, the earliest placed one wins;
        // `RemoveEntityNodeData` picks by the same rule and erases just that one.
        return data->ContainsNode(node);
    });
    return record == records.end() ? nullptr : *record;
}

void GridModel::RemoveEntityNodeData(Vector2Int nodeId) {
    const std::shared_ptr<Node> node = FindNode(nodeId);
    if (!node) {
        return;
    }
    const auto record = std::find_if(records.begin(), records.end(), [&](const std::shared_ptr<NodeEntityData>& data) {
        return data->ContainsNode(node);
    });
    if (record != records.end()) {
        records.erase(record);
    }
}

std::shared_ptr<Node> GridModel::FindNode(Vector2Int nodeId) const {
    return view ? view->GetNode(nodeId) : nullptr;
}

void GridModel::AppendRecordAt(std::optional<Vector2Int> nodeId,
                               std::vector<std::shared_ptr<NodeEntityData>>& result) const {
    // A side without an id, an id off the grid and a node no entity covers all add nothing, so the
    // result can be shorter than the four sides and does not tell which side a record is on.
    const std::shared_ptr<Node> node = nodeId ? FindNode(*nodeId) : nullptr;
    if (!node) {
        return;
    }
    if (std::shared_ptr<NodeEntityData> record = GetNodeEntityData(node)) {
        result.push_back(std::move(record));
    }
}

std::vector<std::shared_ptr<NodeEntityData>> GridModel::GetNodeEntityNeighboursList(
    const std::shared_ptr<IEntityRuntimeVO>& runtimeVO) const {
    std::vector<std::shared_ptr<NodeEntityData>> result;
    const std::shared_ptr<IEntityView> entityView = runtimeVO ? runtimeVO->BaseView() : nullptr;
    if (!entityView) {
        return result;
    }
    for (Direction direction : GridUtils::kNeighbourOrder) {
        // The ids come from the view rather than from a record, so an entity that has not been
        // recorded can still be asked for its neighbours.
        AppendRecordAt(entityView->GetNeighbourNodeId(direction), result);
    }
    return result;
}

std::vector<std::shared_ptr<NodeEntityData>> GridModel::GetNodeEntityNeighboursList(Vector2Int nodeId) const {
    std::vector<std::shared_ptr<NodeEntityData>> result;
    for (Direction direction : GridUtils::kNeighbourOrder) {
        // Only the neighbours are looked up; `nodeId` itself need not exist on the grid.
        AppendRecordAt(GridUtils::GetNeighbourNodeId(nodeId, direction), result);
    }
    return result;
}

std::vector<std::shared_ptr<Node>> GridModel::GetEmptyNodeNeighboursList(Vector2Int nodeId) const {
    std::vector<std::shared_ptr<Node>> result;
    for (Direction direction : GridUtils::kNeighbourOrder) {
        const std::optional<Vector2Int> neighbourId = GridUtils::GetNeighbourNodeId(nodeId, direction);
        std::shared_ptr<Node> neighbour = neighbourId ? FindNode(*neighbourId) : nullptr;
        if (neighbour && neighbour->state != NodeState::Occupied) {
            result.push_back(std::move(neighbour));
        }
    }
    return result;
}

std::vector<std::shared_ptr<Node>> GridModel::GetEmptyNodeNeighboursList(
    const std::shared_ptr<IEntityRuntimeVO>& runtimeVO) const {
    std::vector<std::shared_ptr<Node>> result;
    // The record's nodes are the starting points here, so every covered node is searched around,
    // not just the view's start node.
    const std::shared_ptr<NodeEntityData> record = GetNodeEntityData(runtimeVO);
    if (!record) {
        return result;
    }
    for (const std::shared_ptr<Node>& node : record->GetNodeList()) {
        std::vector<std::shared_ptr<Node>> empty = GetEmptyNodeNeighboursList(node->id);
        // Lists are joined without removing repeats. For an entity on (0, 0), (1, 0) and (0, 1),
        // an empty node (1, 1) is listed twice: as Up of (1, 0) and as Left of (0, 1).
        result.insert(result.end(), empty.begin(), empty.end());
    }
    return result;
}

}  // namespace quarry
