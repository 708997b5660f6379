/*
 * Connects the grid signals to the grid view, passing the lists of available and occupied nodes on
 * unchanged.
 */
#include "world/grid/GridMediator.hpp"

#include "toolkit/Injector.hpp"

namespace quarry {

void GridMediator::Inject(toolkit::Injector& injector) {
    Mediator::Inject(injector);
    injector.Get(_view);
    injector.Get(_gridSignals);
    injector.Get(_gridModel);
}

void GridMediator::OnRegister() {
    Mediator::OnRegister();
    // The model gets its view before the listeners go on, so no list is handled here ahead of
    // that.
    _gridModel->SetView(_view);
    Listen(_gridSignals->SetAvailableNodeList, &GridMediator::OnSetAvailableNodeList);
    Listen(_gridSignals->SetOccupiedNodeList, &GridMediator::OnSetOccupiedNodeList);
}

void GridMediator::OnSetAvailableNodeList(const std::vector<std::shared_ptr<Node>>& nodes) {
    _view->SetAvailable(nodes);
}

void GridMediator::OnSetOccupiedNodeList(const std::vector<std::shared_ptr<Node>>& nodes) {
    _view->SetOccupied(nodes);
}

}  // namespace quarry
