#include "world/agents/AgentBubbleMediator.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "model/grid/IGridView.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void AgentBubbleMediator::Inject(toolkit::Injector& injector) {
    Mediator::Inject(injector);
    injector.Get(_view);
    injector.Get(_gridModel);
    injector.Get(_agentListModel);
    injector.Get(_poolListModel);
}

void AgentBubbleMediator::OnRegister() {
    Mediator::OnRegister();
    _view->SetOnSelected([this] { BubbleSelectedListener(); });
    const std::shared_ptr<IGridView>& grid = _gridModel->View();
    if (const std::shared_ptr<Node> node = grid ? grid->GetNode(_view->GetNodeId()) : nullptr) {
        _gridModel->ForceToOccupiedNode(node);
    }
}

void AgentBubbleMediator::OnRemove() {
    Mediator::OnRemove();
    _view->SetOnSelected({});
}

void AgentBubbleMediator::BubbleSelectedListener() {
    const std::shared_ptr<engine::Object> self = shared_from_this();
    _gridModel->RemoveEntityNodeData(_view->GetNodeId());
    _view->HideBubble();
    _sparkVFX = _poolListModel->GetPoolItem<AgentBubbleSparksVFXItem>(kSparksKey, AssetBundleType::Shared);
    if (_sparkVFX) {
        _sparkVFX->GetGameObject().SetParent(&_view->GetGameObject());
        _sparkVFX->transform().SetLocalPosition({});
        _sparkVFX->OnAnimationCompleted = [this] { OnSparksAnimationCompleted(); };
    }
    _agentListModel->AgentBubbleClicked(_view);
    if (!_sparkVFX) {
        _poolListModel->ReleasePoolItem(_view);
    }
}

void AgentBubbleMediator::OnSparksAnimationCompleted() {
    const std::shared_ptr<engine::Object> self = shared_from_this();
    const std::shared_ptr<AgentBubbleSparksVFXItem> sparks = std::move(_sparkVFX);
    _sparkVFX.reset();
    sparks->OnAnimationCompleted = {};
    _poolListModel->ReleasePoolItem(sparks);
    _poolListModel->ReleasePoolItem(_view);
}

}  // namespace quarry
