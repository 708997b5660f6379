/*
 * Turns the injected press point into a node id, asks a bound function for the entity there, and
 * lets the subclass judge it through Accepts. Execute is final, so subclasses vary the filter but
 * not the steps.
 */
#include "gameplay/tutorial/TutorialPressFilterCommand.hpp"

#include "gameplay/queries/GetEntityRuntimeVOByNodeIdFunction.hpp"
#include "model/grid/GridUtils.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void TutorialPressFilterCommand::Inject(toolkit::Injector& injector) {
    MVCCommand::Inject(injector);
    injector.Get(_point);
    injector.Get(_functionBinder);
}

void TutorialPressFilterCommand::Execute() {
    Retain();
    const Vector2Int nodeId = GridUtils::CalculateNodeId(_point);
    auto picked =
        _functionBinder->Run<std::shared_ptr<IEntityRuntimeVO>, GetEntityRuntimeVOByNodeIdFunction<IEntityRuntimeVO>>(
            nodeId);
    // The null test comes first because Accepts takes a reference.
    if (!picked || !Accepts(*picked)) {
        Fail();
        return;
    }
    Release({toolkit::Value(std::move(picked))});
}

}  // namespace quarry
