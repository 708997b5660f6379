/*
 * Builds and searches the nodes of one level. `Initialize` takes the size and slot ids from the
 * level and keeps the transform's address; `GenerateGrid` then creates the nodes and ties the
 * slots to them, so it has to come second. The slot list and the table share the same node
 * objects, so a state set through one is seen through the other.
 */
#include "model/grid/GridLevelNodeVO.hpp"

#include "engine/scene/Transform.hpp"
#include "model/config/LevelVO.hpp"
#include "model/grid/GridUtils.hpp"
#include "model/grid/Node.hpp"

namespace quarry {

namespace {

const engine::Vector3 kGeneratedNodeScale{1.0f, 0.1f, 1.0f};

}  // namespace

void GridLevelNodeVO::Initialize(const LevelVO& level, const engine::Transform& transform) {
    gridTransform = &transform;
    gridSettings = {level.gridSize.x, level.gridSize.y};
    nodeDataList.clear();
    slotNodeDataList.clear();
    // Only the ids are known at this point; the null nodes are filled in by `InitSlotList` once
    // the table exists.
    for (const NodeOccupationData& slot : level.agentCreationSlotDataList) {
        slotNodeDataList.emplace_back(slot.nodeId, nullptr);
    }
}

void GridLevelNodeVO::GenerateGrid(std::int32_t firstRowId) {
    levelStartNodeYId = firstRowId;
    nodeDataList.clear();
    for (std::int32_t column = 0; column < gridSettings.width; ++column) {
        for (std::int32_t row = 0; row < gridSettings.height; ++row) {
            const std::int32_t y = levelStartNodeYId + row;
            const engine::Vector3 origin = gridTransform->Position();
            // Rows count on from the levels before: with `firstRowId` 10, column 2 and row 3 give
            // the id (2, 13) and a centre at the grid's origin plus (2, 0, 13).
            const engine::Vector3 center =
                origin + engine::Vector3{static_cast<float>(column), 0.0f, static_cast<float>(y)};
            nodeDataList[{column, y}] = std::make_shared<Node>(center, kGeneratedNodeScale, Vector2Int{column, y});
        }
    }
    InitSlotList();
}

void GridLevelNodeVO::InitSlotList() {
    for (auto& [nodeId, slotNode] : slotNodeDataList) {
        // Slot ids are matched against the continued row numbers, not against rows counted from
        // zero within the level. An id outside this table leaves a null entry, which
        // `GetAvailableSlot` passes over.
        slotNode = GetNode(nodeId);
        if (slotNode) {
            slotNode->isSlot = true;
        }
    }
}

std::shared_ptr<Node> GridLevelNodeVO::GetNode(Vector2Int nodeId) const {
    const auto found = nodeDataList.find({nodeId.x, nodeId.y});
    return found == nodeDataList.end() ? nullptr : found->second;
}

std::shared_ptr<Node> GridLevelNodeVO::GetNode(engine::Vector3 localPosition) const {
    return GetNode(GridUtils::CalculateNodeId(localPosition));
}

void GridLevelNodeVO::SetAvailable(const std::vector<std::shared_ptr<Node>>& nodes) {
    for (const std::shared_ptr<Node>& node : nodes) {
        node->SetAvailable();
    }
}

void GridLevelNodeVO::SetOccupied(const std::vector<std::shared_ptr<Node>>& nodes) {
    for (const std::shared_ptr<Node>& node : nodes) {
        node->SetOccupied();
    }
}

std::shared_ptr<Node> GridLevelNodeVO::GetAvailableSlot() const {
    for (const auto& [nodeId, slotNode] : slotNodeDataList) {
        if (slotNode && slotNode->state == NodeState::Available) {
            return slotNode;
        }
    }
    return nullptr;
}

}  // namespace quarry
