#pragma once

#include <memory>

#include "framework/function/MVCFunction.hpp"
#include "model/grid/IGridModel.hpp"
#include "model/grid/Node.hpp"
#include "model/runtime/IEntityRuntimeVO.hpp"

namespace quarry {

/// Of the nodes an entity covers, the one whose centre lies nearest the given node's centre; among equals the
/// first in the entity's record; nothing without a record or nodes. Turns an agent toward a large entity.
class GetClosestNodeFunction final
    : public MVCFunction<std::shared_ptr<Node>, std::shared_ptr<IEntityRuntimeVO>, std::shared_ptr<Node>> {
public:
    void Inject(toolkit::Injector& injector) override;
    std::shared_ptr<Node> Execute(std::shared_ptr<IEntityRuntimeVO> runtimeVO,
                                  std::shared_ptr<Node> centerNode) override;

private:
    std::shared_ptr<IGridModel> _gridModel;
};

}  // namespace quarry
