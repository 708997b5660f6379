#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Vector3.hpp"
#include "framework/mediation/MVCView.hpp"
#include "model/Vector2Int.hpp"
#include "model/config/NodeOccupationData.hpp"
#include "model/enums/NodeState.hpp"
#include "model/views/INodeView.hpp"

namespace engine {
class TemplateFields;
}  // namespace engine

namespace quarry {

/// The view of anything placed on grid nodes: its size in nodes, the `LocalNode` markers under it and the node it
/// stands on. The view stands directly under the grid object, so its local position is a point in grid space.
class NodeView : public MVCView, public virtual INodeView {
public:
    // --- Node ---
    [[nodiscard]] Vector2Int NodeSize() const override { return _nodeSize; }
    void SetNodeSize(Vector2Int size) { _nodeSize = size; }
    [[nodiscard]] engine::Transform& transform() const override { return GetTransform(); }
    /// Order: `SetLocalNodes`, then `CalculateNodeId`.
    void InitNode() override;
    [[nodiscard]] Vector2Int GetNodeId() const override { return _startNodeId; }
    void SetNodeId(Vector2Int nodeId) { _startNodeId = nodeId; }
    /// The start node from the view's local position under the grid.
    void CalculateNodeId() override;
    /// The mean world x and z of the markers, y 0. A view without markers has no centre: its own world x and z
    /// stand in, after one error line per view.
    [[nodiscard]] engine::Vector3 GetCenterPosition() const override;
    [[nodiscard]] const std::vector<std::shared_ptr<LocalNode>>& GetLocalNodeList() const override {
        return _localNodeList;
    }
    [[nodiscard]] std::optional<Vector2Int> GetNeighbourNodeId(Direction direction) const override;

    // --- Markers ---
    /// The markers on the view's object and its active descendants, in hierarchy order.
    void SetLocalNodes();
    /// The covered offsets and their states; without a list set, one is made at the first call: every offset
    /// of the size Occupied, x outer.
    [[nodiscard]] const std::vector<NodeOccupationData>& GetLocalNodeOccupationDataList();
    /// The first entry of the offset takes the state; without one, an entry is added at the end.
    void SetLocalNodeOccupationData(Vector2Int nodeId, NodeState state);

    /// Reads "_nodeSize" as {"x", "y"} and "_localNodeOccupationDataList" as {"list": [{"nodeId", "nodeState"}]}
    /// besides the view's own fields.
    void ReadFields(const engine::TemplateFields& fields);

private:
    void ReadOccupationData(const engine::TemplateFields& fields);

    Vector2Int _nodeSize{1, 1};
    std::optional<std::vector<NodeOccupationData>> _localNodeOccupationDataList;
    std::vector<std::shared_ptr<LocalNode>> _localNodeList;
    Vector2Int _startNodeId;
    /// Set by the const centre query so that a view without markers is reported once.
    mutable bool hasReportedMissingCenter = false;
};

}  // namespace quarry
