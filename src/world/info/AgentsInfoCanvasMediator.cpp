/*
 * Keeps each agent's label over it by turning two agent signals into calls on the agents' canvas.
 * The base registers first and finds the canvas; the cast in `OnRegister` gives the same object by
 * its own type. Both listeners use that pointer unchecked, as they are connected here after the
 * null test.
 */
#include "world/info/AgentsInfoCanvasMediator.hpp"

namespace quarry {

void AgentsInfoCanvasMediator::Inject(toolkit::Injector& injector) {
    EntityInfoCanvasMediator::Inject(injector);
    injector.Get(_agentSignals);
}

void AgentsInfoCanvasMediator::OnRegister() {
    EntityInfoCanvasMediator::OnRegister();
    _view = std::dynamic_pointer_cast<AgentsInfoCanvasView>(_entityInfoCanvasView);
    if (!_view) {
        return;
    }
    Listen(_agentSignals->PositionChanging, &AgentsInfoCanvasMediator::PositionChangingListener);
    Listen(_agentSignals->Removed, &AgentsInfoCanvasMediator::RemovedListener);
}

void AgentsInfoCanvasMediator::PositionChangingListener(const std::shared_ptr<IEntityRuntimeVO>& agent,
                                                        engine::Vector3 /*position*/) {
    // An entity that is not an `AgentRuntimeVO` fails the cast and is ignored.
    if (const auto own = std::dynamic_pointer_cast<AgentRuntimeVO>(agent)) {
        _view->SetUIPosition(own);
    }
}

void AgentsInfoCanvasMediator::RemovedListener(const std::shared_ptr<AgentRuntimeVO>& agent) {
    // An agent whose element is already detached changes nothing: the canvas finds no pair and
    // returns.
    _view->RemoveEntityUI(agent);
}

}  // namespace quarry
