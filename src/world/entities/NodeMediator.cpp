/*
 * Fetches the grid's signals and model, then readies the object's node view on registration.
 */
#include "world/entities/NodeMediator.hpp"

#include "engine/log/Log.hpp"
#include "engine/scene/GameObject.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void NodeMediator::Inject(toolkit::Injector& injector) {
    Mediator::Inject(injector);
    injector.Get(_gridSignals);
    injector.Get(_gridModel);
}

void NodeMediator::OnRegister() {
    Mediator::OnRegister();
    _view = GetGameObject().GetComponent<INodeView>();
    if (!_view) {
        engine::Log::Error("NodeMediator", GetGameObject().GetName() + " has no node view; it stands on no node");
        // _view stays null here, so derived mediators have to check what they take from it.
        return;
    }
    _view->InitNode();
}

}  // namespace quarry
