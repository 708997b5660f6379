/*
 * Blocks the nodes a decoration covers as soon as it registers; without a grid or an environment
 * view nothing is blocked.
 */
#include "world/entities/EnvironmentMediator.hpp"

#include "engine/scene/GameObject.hpp"
#include "model/grid/GridUtils.hpp"
#include "model/grid/IGridView.hpp"
#include "world/entities/EnvironmentView.hpp"

namespace quarry {

void EnvironmentMediator::OnRegister() {
    // Must come first: it collects the markers that tell which nodes are covered.
    NodeMediator::OnRegister();
    _environmentView = GetGameObject().GetComponent<EnvironmentView>();
    const std::shared_ptr<IGridView>& grid = _gridModel->View();
    if (!_environmentView || !grid) {
        return;
    }
    _gridModel->AddOccupiedEnvironmentNodes(GridUtils::GetOccupiedNodeList(*grid, *_environmentView));
}

}  // namespace quarry
