#pragma once

#include <memory>

#include "framework/function/MVCFunction.hpp"
#include "model/grid/Node.hpp"

namespace quarry {

/// Whether a dragged entity may be put on the target node: it is Available, or it is the entity's own start node,
/// which stays Occupied while the entity is held.
class IsNodeAvailableForPlacementFunction final
    : public MVCFunction<bool, std::shared_ptr<Node>, std::shared_ptr<Node>> {
public:
    bool Execute(std::shared_ptr<Node> startNode, std::shared_ptr<Node> targetNode) override;
};

}  // namespace quarry
