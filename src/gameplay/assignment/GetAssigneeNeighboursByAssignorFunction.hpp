#pragma once

#include <memory>

#include "framework/function/MVCFunction.hpp"
#include "gameplay/assignment/SearchAssigneeNeighboursDataContainer.hpp"
#include "model/grid/IGridModel.hpp"
#include "model/runtime/IAssignorEntityRuntimeVO.hpp"

namespace quarry {

/// A new search of the agent's minable neighbours, beside its view's start node.
class GetAssigneeNeighboursByAssignorFunction final
    : public MVCFunction<std::shared_ptr<SearchAssigneeNeighboursDataContainer>,
                         std::shared_ptr<IAssignorEntityRuntimeVO>> {
public:
    void Inject(toolkit::Injector& injector) override;
    std::shared_ptr<SearchAssigneeNeighboursDataContainer> Execute(
        std::shared_ptr<IAssignorEntityRuntimeVO> assignorEntityRuntimeVO) override;

private:
    std::shared_ptr<IGridModel> _gridModel;
};

}  // namespace quarry
