/*
 * Initialises the grid view with the current level's scene data, so the grid model must already
 * have a view when this runs.
 */
#include "gameplay/grid/InitGridCommand.hpp"

#include "model/grid/IGridView.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void InitGridCommand::Inject(toolkit::Injector& injector) {
    MVCCommand::Inject(injector);
    injector.Get(_gridModel);
    injector.Get(_levelListModel);
}

void InitGridCommand::Execute() {
    _gridModel->View()->Init(_levelListModel->GetCurrentLevelSceneVO());
}

}  // namespace quarry
