#pragma once

#include <memory>
#include <vector>

#include "model/ModelFwd.hpp"

namespace quarry {

/// The occupancy record of one placed entity: the nodes it covers.
class NodeEntityData {
public:
    void Set(std::vector<std::shared_ptr<Node>> nodes, std::shared_ptr<IEntityRuntimeVO> runtimeVO);
    [[nodiscard]] const std::vector<std::shared_ptr<Node>>& GetNodeList() const { return nodeList; }
    /// Whether that very node object is covered.
    [[nodiscard]] bool ContainsNode(const std::shared_ptr<Node>& node) const;
    [[nodiscard]] const std::shared_ptr<IEntityRuntimeVO>& GetRuntimeVO() const { return runtimeVO; }

private:
    std::vector<std::shared_ptr<Node>> nodeList;
    std::shared_ptr<IEntityRuntimeVO> runtimeVO;
};

}  // namespace quarry
