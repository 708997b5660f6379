/*
 * Adds the reward labels to what the base mediator does for the rocks' canvas. `Inject` fetches
 * the signals, `OnRegister` finds the view in its concrete type, and each listener hands its
 * arguments straight to that view.
 */
#include "world/info/ResourcesInfoCanvasMediator.hpp"

namespace quarry {

void ResourcesInfoCanvasMediator::Inject(toolkit::Injector& injector) {
    AssigneeEntityInfoCanvasMediator::Inject(injector);
    injector.Get(_resourceSignals);
}

void ResourcesInfoCanvasMediator::OnRegister() {
    AssigneeEntityInfoCanvasMediator::OnRegister();
    _resourcesView = std::dynamic_pointer_cast<ResourcesInfoCanvasView>(_entityInfoCanvasView);
    // The listeners use the view unchecked, so they are connected only once the cast has
    // succeeded.
    if (!_resourcesView) {
        return;
    }
    Listen(_resourceSignals->DisplayCurrencyRewardUI, &ResourcesInfoCanvasMediator::DisplayCurrencyRewardUIListener);
    Listen(_resourceSignals->DisableCurrencyRewardUI, &ResourcesInfoCanvasMediator::DisableCurrencyRewardUIListener);
}

void ResourcesInfoCanvasMediator::DisplayCurrencyRewardUIListener(const std::shared_ptr<Node>& node, double reward) {
    _resourcesView->CreateCurrencyRewardUI(node, reward);
}

void ResourcesInfoCanvasMediator::DisableCurrencyRewardUIListener(const std::shared_ptr<Node>& node) {
    _resourcesView->DisableCurrencyRewardUI(node);
}

}  // namespace quarry
