#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Object.hpp"
#include "model/grid/NodeMovementData.hpp"

namespace quarry {

/// The moves of one occupancy change, applied in list order.
class NodeMovementInfoContainer : public engine::Object {
public:
    void Add(std::shared_ptr<NodeMovementData> movement) { list.push_back(std::move(movement)); }

    std::vector<std::shared_ptr<NodeMovementData>> list;
};

}  // namespace quarry
