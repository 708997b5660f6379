/*
 * Connects the view's pointer events to the grid signals, using the selected entity model as a
 * gate. A press always passes, while drags and releases are dropped unless an entity is active at
 * that moment.
 */
#include "world/input/NodeSelectorMediator.hpp"

#include "toolkit/Injector.hpp"

namespace quarry {

void NodeSelectorMediator::Inject(toolkit::Injector& injector) {
    Mediator::Inject(injector);
    injector.Get(_view);
    injector.Get(_gridSignals);
    injector.Get(_selectedEntityModel);
}

void NodeSelectorMediator::OnRegister() {
    Mediator::OnRegister();
    Listen(_view->OnRaySent, &NodeSelectorMediator::OnRaySentListener);
    Listen(_view->OnDragging, &NodeSelectorMediator::OnDraggingListener);
    Listen(_view->OnReleased, &NodeSelectorMediator::OnReleasedListener);
    _view->Init();
}

void NodeSelectorMediator::OnRaySentListener(const engine::Vector3& point) {
    // No check for an active entity here: the press is what starts a selection, so none need exist
    // yet.
    _gridSignals->StartNodeSelector.Dispatch(point);
}

void NodeSelectorMediator::OnDraggingListener(const engine::Vector3& point) {
    if (_selectedEntityModel->IsActive()) {
        _gridSignals->DraggingSelectedEntity.Dispatch(point);
    }
}

void NodeSelectorMediator::OnReleasedListener() {
    // A release with nothing picked up, such as after a press on empty ground, ends here.
    if (_selectedEntityModel->IsActive()) {
        _gridSignals->SelectedEntityReleased.Dispatch();
    }
}

}  // namespace quarry
