#pragma once

#include <memory>

#include "framework/function/MVCFunction.hpp"
#include "gameplay/assignment/SearchAssigneeNeighboursDataContainer.hpp"
#include "model/Vector2Int.hpp"
#include "model/grid/IGridModel.hpp"

namespace quarry {

/// A new search, without an agent, of the minable entities beside a node.
class GetAssigneeNeighboursByNodeIdFunction final
    : public MVCFunction<std::shared_ptr<SearchAssigneeNeighboursDataContainer>, Vector2Int> {
public:
    void Inject(toolkit::Injector& injector) override;
    std::shared_ptr<SearchAssigneeNeighboursDataContainer> Execute(Vector2Int nodeId) override;

private:
    std::shared_ptr<IGridModel> _gridModel;
};

}  // namespace quarry
