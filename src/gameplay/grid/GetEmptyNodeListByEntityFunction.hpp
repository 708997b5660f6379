#pragma once

#include <memory>
#include <vector>

#include "framework/function/MVCFunction.hpp"
#include "model/grid/IGridModel.hpp"
#include "model/grid/Node.hpp"
#include "model/runtime/IEntityRuntimeVO.hpp"

namespace quarry {

/// The not-Occupied neighbours of every node the entity covers; nothing for no entity.
class GetEmptyNodeListByEntityFunction final
    : public MVCFunction<std::vector<std::shared_ptr<Node>>, std::shared_ptr<IEntityRuntimeVO>> {
public:
    void Inject(toolkit::Injector& injector) override;
    std::vector<std::shared_ptr<Node>> Execute(std::shared_ptr<IEntityRuntimeVO> runtimeVO) override;

private:
    std::shared_ptr<IGridModel> _gridModel;
};

}  // namespace quarry
