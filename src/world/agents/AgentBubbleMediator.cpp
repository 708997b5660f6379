/*
 * Runs a bubble from its registration to its return to the pool. Registering hooks the press and
 * occupies the node; a press frees the node, hides the bubble behind sparks and opens it, and the
 * end of the sparks returns both items. _sparkVFX doubles as the burst flag: while it is set,
 * sparks are out and still have to go back.
 */
#include "world/agents/AgentBubbleMediator.hpp"

#include <utility>

#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "gameplay/agents/AgentBubbleRules.hpp"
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
    AgentBubbleRules::OccupyNode(*_view, *_gridModel);
}

void AgentBubbleMediator::OnRemove() {
    Mediator::OnRemove();
    _view->SetOnSelected({});
    // A level torn down while the sparks run returns the bubble first: the sparks go back with it.
    if (const std::shared_ptr<AgentBubbleSparksVFXItem> sparks = std::exchange(_sparkVFX, nullptr)) {
        // Cleared before the release, because the callback holds a bare this and the pooled item
        // can outlive the mediator.
        sparks->OnAnimationCompleted = {};
        _poolListModel->ReleasePoolItem(sparks);
    }
}

void AgentBubbleMediator::BubbleSelectedListener() {
    if (_sparkVFX) {
        return;  // already burst: the sparks run until the bubble goes back
    }
    // Keeps the mediator alive to the end of the call, as releasing the bubble may drop the last
    // other reference.
    const std::shared_ptr<engine::Object> self = shared_from_this();
    AgentBubbleRules::FreeNode(*_view, *_gridModel);
    _view->HideBubble();
    _sparkVFX = _poolListModel->GetPoolItem<AgentBubbleSparksVFXItem>(kSparksKey, AssetBundleType::Shared);
    if (_sparkVFX) {
        _sparkVFX->GetGameObject().SetParent(&_view->GetGameObject());
        _sparkVFX->transform().SetLocalPosition({});
        _sparkVFX->OnAnimationCompleted = [this] { OnSparksAnimationCompleted(); };
    }
    AgentBubbleRules::Open(_view, *_agentListModel);
    // Without sparks no completion callback will come, so the bubble is returned here.
    if (!_sparkVFX) {
        _poolListModel->ReleasePoolItem(_view);
    }
}

void AgentBubbleMediator::OnSparksAnimationCompleted() {
    const std::shared_ptr<engine::Object> self = shared_from_this();
    // Emptied before the releases, so that an OnRemove they set off finds no sparks to return a
    // second time.
    const std::shared_ptr<AgentBubbleSparksVFXItem> sparks = std::exchange(_sparkVFX, nullptr);
    sparks->OnAnimationCompleted = {};
    _poolListModel->ReleasePoolItem(sparks);
    _poolListModel->ReleasePoolItem(_view);
}

}  // namespace quarry
