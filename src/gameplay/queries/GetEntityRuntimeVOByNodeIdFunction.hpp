#pragma once

#include <memory>
#include <string>

#include "framework/function/MVCFunction.hpp"
#include "gameplay/queries/EntityKindMismatchError.hpp"
#include "model/Vector2Int.hpp"
#include "model/grid/IGridModel.hpp"
#include "model/grid/IGridView.hpp"
#include "model/runtime/IEntityRuntimeVO.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

/// The value object whose record covers the node with that id; nothing for a node off every table or a free one.
/// Warning: a value object of another kind than TEntityRuntimeVO throws EntityKindMismatchError, so the calling
/// command fails; ask for the kind that stands there or a common base of it.
template <typename TEntityRuntimeVO>
class GetEntityRuntimeVOByNodeIdFunction final : public MVCFunction<std::shared_ptr<TEntityRuntimeVO>, Vector2Int> {
public:
    void Inject(toolkit::Injector& injector) override {
        MVCFunction<std::shared_ptr<TEntityRuntimeVO>, Vector2Int>::Inject(injector);
        injector.Get(_gridModel);
    }

    std::shared_ptr<TEntityRuntimeVO> Execute(Vector2Int nodeId) override {
        const std::shared_ptr<IGridView>& view = _gridModel->View();
        const std::shared_ptr<Node> node = view ? view->GetNode(nodeId) : nullptr;
        const std::shared_ptr<NodeEntityData> record = node ? _gridModel->GetNodeEntityData(node) : nullptr;
        if (!record || !record->GetRuntimeVO()) {
            return nullptr;
        }
        auto runtimeVO = std::dynamic_pointer_cast<TEntityRuntimeVO>(record->GetRuntimeVO());
        if (!runtimeVO) {
            throw EntityKindMismatchError("GetEntityRuntimeVOByNodeIdFunction => the entity on node (" +
                                          std::to_string(nodeId.x) + ", " + std::to_string(nodeId.y) +
                                          ") is of another kind than asked");
        }
        return runtimeVO;
    }

private:
    std::shared_ptr<IGridModel> _gridModel;
};

}  // namespace quarry
