#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Object.hpp"
#include "model/grid/NodeEntityData.hpp"
#include "model/runtime/IAssigneeData.hpp"
#include "model/runtime/IAssignorEntityRuntimeVO.hpp"

namespace quarry {

/// A neighbour search: the agent it starts from (none when it starts from a node) and the minable entities beside
/// it, in neighbour order (Left, Right, Up, Down).
class SearchAssigneeNeighboursDataContainer : public engine::Object {
public:
    /// Appends the entities of the records that agents mine and that are not mined out, in record order; one
    /// entity on two sides is appended twice.
    void AddMinable(const std::vector<std::shared_ptr<NodeEntityData>>& neighbours);

    std::shared_ptr<IAssignorEntityRuntimeVO> assignorEntityRuntimeVO;
    std::vector<std::shared_ptr<IAssigneeData>> assignableDataList;
};

}  // namespace quarry
