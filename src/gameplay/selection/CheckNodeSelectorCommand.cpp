/*
 * Turns the pressed point into a node id, looks up the entity there and either releases the
 * sequence with it or fails, which stops the later steps.
 */
#include "gameplay/selection/CheckNodeSelectorCommand.hpp"

#include "engine/input/Input.hpp"
#include "engine/loop/Engine.hpp"
#include "framework/context/ContextKeys.hpp"
#include "gameplay/queries/GetEntityRuntimeVOByNodeIdFunction.hpp"
#include "model/grid/GridUtils.hpp"
#include "model/runtime/IEntityRuntimeVO.hpp"
#include "model/views/ISelectable.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void CheckNodeSelectorCommand::Inject(toolkit::Injector& injector) {
    MVCCommand::Inject(injector);
    injector.Get(_point);
    injector.Get(_contextView, CONTEXT_VIEW);
    injector.Get(_functionBinder);
}

void CheckNodeSelectorCommand::Execute() {
    Retain();
    // The control test comes before the lookup, so a press on a button never picks the entity
    // behind it.
    if (IsPointerOverUiControl()) {
        Fail();
        return;
    }
    const Vector2Int nodeId = GridUtils::CalculateNodeId(_point);
    auto picked =
        _functionBinder->Run<std::shared_ptr<IEntityRuntimeVO>, GetEntityRuntimeVOByNodeIdFunction<IEntityRuntimeVO>>(
            nodeId);
    // An entity whose view is missing or is not an ISelectable is treated like an empty node.
    if (!picked || !picked->GetEntityView<ISelectable>()) {
        Fail();
        return;
    }
    Release({toolkit::Value(std::move(picked))});
}

bool CheckNodeSelectorCommand::IsPointerOverUiControl() const {
    return _contextView->GetScene().GetEngine().GetInput().IsPointerOverUiControl();
}

}  // namespace quarry
