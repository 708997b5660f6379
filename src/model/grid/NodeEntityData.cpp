/*
 * Stores one entity's nodes and value object, replaced together, and tests coverage by comparing
 * pointers, not node ids.
 */
#include "model/grid/NodeEntityData.hpp"

#include <algorithm>

namespace quarry {

void NodeEntityData::Set(std::vector<std::shared_ptr<Node>> nodes, std::shared_ptr<IEntityRuntimeVO> vo) {
    nodeList = std::move(nodes);
    runtimeVO = std::move(vo);
}

bool NodeEntityData::ContainsNode(const std::shared_ptr<Node>& node) const {
    return std::find(nodeList.begin(), nodeList.end(), node) != nodeList.end();
}

}  // namespace quarry
