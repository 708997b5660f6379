/*
 * Ties a scene object to the grid: its markers, its start node, its centre and the occupation of
 * the nodes it covers. InitNode has to run before the centre or a neighbour is asked for, as both
 * rest on what it stores. The occupation list comes from the template's fields or is built on
 * first request.
 */
#include "world/entities/NodeView.hpp"

#include <cmath>
#include <exception>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/log/Log.hpp"
#include "engine/resources/TemplateFields.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "framework/context/ActiveDescendants.hpp"
#include "model/config/ConfigJson.hpp"
#include "model/grid/GridUtils.hpp"
#include "model/grid/LocalNode.hpp"

namespace quarry {

void NodeView::InitNode() {
    SetLocalNodes();
    CalculateNodeId();
}

void NodeView::SetLocalNodes() {
    // Markers on the object itself come first, then those on its active descendants; assigning the
    // list anew keeps a second InitNode from doubling them.
    _localNodeList = GetGameObject().GetComponents<LocalNode>();
    CollectActiveDescendantComponents(GetGameObject(), _localNodeList);
}

void NodeView::CalculateNodeId() {
    // Uses the local position, so an offset of the parent does not change the node.
    _startNodeId = GridUtils::CalculateNodeId(GetTransform().LocalPosition());
}

engine::Vector3 NodeView::GetCenterPosition() const {
    if (_localNodeList.empty()) {
        // The centre may be asked for often; the flag keeps the log to one line.
        if (!hasReportedMissingCenter) {
            hasReportedMissingCenter = true;
            engine::Log::Error("NodeView", GetGameObject().GetName() +
                                               " has no local nodes; its own position serves "
                                               "as its centre");
        }
        const engine::Vector3 position = GetTransform().Position();
        return {position.x, 0.0f, position.z};
    }
    float sumX = 0.0f;
    float sumZ = 0.0f;
    for (const std::shared_ptr<LocalNode>& marker : _localNodeList) {
        const engine::Vector3 position = marker->GetTransform().Position();
        sumX += position.x;
        sumZ += position.z;
    }
    const auto count = static_cast<float>(_localNodeList.size());
    // The mean of the markers, flattened to y 0: markers at x 1 and 2, both at z 4, give (1.5, 0,
    // 4).
    return {sumX / count, 0.0f, sumZ / count};
}

std::optional<Vector2Int> NodeView::GetNeighbourNodeId(Direction direction) const {
    return GridUtils::GetNeighbourNodeId(_startNodeId, direction);
}

const std::vector<NodeOccupationData>& NodeView::GetLocalNodeOccupationDataList() {
    if (!_localNodeOccupationDataList) {
        // An existing list is returned as it is. Otherwise each node of the size is marked
        // occupied: size 2 by 3 gives six entries, (0, 0) to (1, 2).
        _localNodeOccupationDataList.emplace();
        for (std::int32_t x = 0; x < _nodeSize.x; ++x) {
            for (std::int32_t y = 0; y < _nodeSize.y; ++y) {
                SetLocalNodeOccupationData({x, y}, NodeState::Occupied);
            }
        }
    }
    return *_localNodeOccupationDataList;
}

void NodeView::SetLocalNodeOccupationData(Vector2Int nodeId, NodeState state) {
    std::vector<NodeOccupationData>& list =
        _localNodeOccupationDataList ? *_localNodeOccupationDataList : _localNodeOccupationDataList.emplace();
    // An entry with the same id is changed in place, so this method never adds a node twice.
    for (NodeOccupationData& entry : list) {
        if (entry.nodeId == nodeId) {
            entry.nodeState = state;
            return;
        }
    }
    list.push_back({nodeId, state});
}

void NodeView::ReadFields(const engine::TemplateFields& fields) {
    MVCView::ReadFields(fields);
    const engine::Vector2 size =
        fields.ReadVector2("_nodeSize", {static_cast<float>(_nodeSize.x), static_cast<float>(_nodeSize.y)});
    // Rounds before the cast, which would cut 2.9999 down to 2 instead of 3.
    _nodeSize = {static_cast<std::int32_t>(std::nearbyint(size.x)), static_cast<std::int32_t>(std::nearbyint(size.y))};
    ReadOccupationData(fields);
}

void NodeView::ReadOccupationData(const engine::TemplateFields& fields) {
    const nlohmann::json* occupation = fields.ReadObject("_localNodeOccupationDataList");
    if (!occupation) {
        return;
    }
    try {
        // Read into a local list first, so a failure halfway leaves the member as it was.
        std::vector<NodeOccupationData> list;
        ConfigJson::Read(*occupation, "list", list);
        _localNodeOccupationDataList = std::move(list);
    } catch (const std::exception& error) {
        fields.Report("_localNodeOccupationDataList",
                      std::string("is not a list of node occupations (") + error.what() + "); every node is covered");
    }
}

}  // namespace quarry
