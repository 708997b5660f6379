#pragma once

#include <memory>

#include "model/signals/ResourceSignals.hpp"
#include "world/info/AssigneeEntityInfoCanvasMediator.hpp"
#include "world/info/ResourcesInfoCanvasView.hpp"

namespace quarry {

/// The rocks' canvas mediator: also shows and frees the amount labels of the rewards lying on nodes.
class ResourcesInfoCanvasMediator final
    : public AssigneeEntityInfoCanvasMediator<IResourceView, AssigneeEntityInfoUI, ResourceRuntimeVO, ResourceConfigVO,
                                              IResourceListModel> {
public:
    void Inject(toolkit::Injector& injector) override;
    void OnRegister() override;

    void DisplayCurrencyRewardUIListener(const std::shared_ptr<Node>& node, double reward);
    void DisableCurrencyRewardUIListener(const std::shared_ptr<Node>& node);

private:
    std::shared_ptr<ResourcesInfoCanvasView> _resourcesView;
    std::shared_ptr<ResourceSignals> _resourceSignals;
};

}  // namespace quarry
