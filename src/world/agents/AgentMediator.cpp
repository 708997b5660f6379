/*
 * Connects one miner's view to the shared signals and the pool. OnRegister hands the view
 * callbacks that lead back into this mediator, and OnRemove empties them again; in between, drags
 * and moves go out as signals, while assignments and removals are filtered by runtime id. A debris
 * effect is borrowed from the pool when the miner is assigned, replayed on mining hits and given
 * back on unassignment or removal.
 */
#include "world/agents/AgentMediator.hpp"

#include "engine/scene/Transform.hpp"
#include "model/runtime/IAssignorEntityRuntimeVO.hpp"

namespace quarry {

void AgentMediator::Inject(toolkit::Injector& injector) {
    Base::Inject(injector);
    injector.Get(_agentView);
    injector.Get(_poolListModel);
}

void AgentMediator::OnRegister() {
    Base::OnRegister();
    _agentView->LookCamera();
    _agentView->SetOnSelected([this] { OnSelectedListener(); });
    _agentView->SetOnDragging([this](engine::Vector3 position) { OnDraggingListener(position); });
    _agentView->SetOnReleased([this](const std::shared_ptr<Node>& node) { OnReleasedListener(node); });
    _agentView->SetOnPositionChanged([this](engine::Vector3 position) { OnPositionChangingListener(position); });
    // The transmitter is optional: without one the hit event is not hooked up, and the debris
    // effect is not played.
    if (const auto& transmitter = _agentView->Transmitter()) {
        transmitter->OnMiningHitAnimationEvent = [this] { OnMiningHitAnimationEvent(); };
    }
    Listen(_assignorSignals->Removed, &AgentMediator::RemoveAgentListener);
}

void AgentMediator::OnRemove() {
    Base::OnRemove();
    // The callbacks capture a bare `this`, so they are emptied here; a view that outlives the
    // mediator would otherwise call into a destroyed object.
    _agentView->SetOnSelected({});
    _agentView->SetOnDragging({});
    _agentView->SetOnReleased({});
    _agentView->SetOnPositionChanged({});
    if (const auto& transmitter = _agentView->Transmitter()) {
        transmitter->OnMiningHitAnimationEvent = {};
    }
    ReturnMiningVFX();
}

void AgentMediator::AssignToEntityListener(const std::shared_ptr<IAssignorEntityRuntimeVO>& assignorVO,
                                           const std::shared_ptr<IAssigneeEntityRuntimeVO>& assigneeVO) {
    Base::AssignToEntityListener(assignorVO, assigneeVO);
    // Testing `_miningVFX` keeps it to one effect per miner: a further assignment while one is
    // held takes nothing more from the pool.
    if (!assignorVO || !IsOwn(assignorVO->RuntimeId()) || _miningVFX) {
        return;
    }
    const auto item = _poolListModel->GetPoolItem<pool::IPoolable>(kMiningVFXKey, AssetBundleType::Shared);
    const auto effect = item ? item->gameObject().GetComponent<engine::ParticleEffect>() : nullptr;
    if (!effect) {
        // An item without a ParticleEffect goes straight back; no member holds it yet, so
        // ReturnMiningVFX could not release it later.
        if (item) {
            _poolListModel->ReleasePoolItem(item);
        }
        return;
    }
    miningVFXItem = item;
    _miningVFX = effect;
    engine::Transform& effectTransform = item->gameObject().GetTransform();
    // Parenting comes first because the zero position and identity rotation below are local: they
    // put the effect on the miner's own origin.
    item->gameObject().SetParent(&_agentView->GetGameObject());
    effectTransform.SetLocalPosition({});
    effectTransform.SetLocalRotation(engine::Quaternion::Identity());
}

void AgentMediator::UnAssignToEntityListener(const std::string& assignorEntityRuntimeID,
                                             const std::string& assigneeEntityRuntimeID) {
    Base::UnAssignToEntityListener(assignorEntityRuntimeID, assigneeEntityRuntimeID);
    if (IsOwn(assignorEntityRuntimeID)) {
        ReturnMiningVFX();
    }
}

void AgentMediator::OnSelectedListener() {
    _agentView->FloatingAnimation();
}

void AgentMediator::OnDraggingListener(engine::Vector3 position) {
    _assignorSignals->Dragging.Dispatch(_entityListModel->GetRuntimeData(_agentView->GetRuntimeId()), position);
}

void AgentMediator::OnReleasedListener(const std::shared_ptr<Node>& node) {
    _agentView->IdleAnimation();
    // Dropped without a node, the miner only returns to its idle pose and no glide is started.
    if (node) {
        _agentView->SetNodeSmooth(node, kReleaseGlideSeconds);
    }
}

void AgentMediator::OnPositionChangingListener(engine::Vector3 position) {
    _assignorSignals->PositionChanging.Dispatch(_entityListModel->GetRuntimeData(_agentView->GetRuntimeId()), position);
}

void AgentMediator::RemoveAgentListener(const std::shared_ptr<AgentRuntimeVO>& entityRuntimeVO) {
    if (!entityRuntimeVO || !IsOwn(entityRuntimeVO->RuntimeId())) {
        return;
    }
    // Returning the view removes this mediator; it is held until the call ends.
    const std::shared_ptr<engine::Object> self = shared_from_this();
    _poolListModel->ReleasePoolItem(_agentView);
}

void AgentMediator::OnMiningHitAnimationEvent() {
    if (_miningVFX) {
        _miningVFX->Play(true);
    }
}

void AgentMediator::ReturnMiningVFX() {
    if (!miningVFXItem) {
        return;
    }
    // The members are emptied before the release, so a call that re-enters here during it finds
    // nothing left to return and the item is released only once.
    const std::shared_ptr<pool::IPoolable> item = std::move(miningVFXItem);
    miningVFXItem.reset();
    _miningVFX.reset();
    _poolListModel->ReleasePoolItem(item);
}

bool AgentMediator::IsOwn(const std::string& runtimeId) const {
    // An empty id never matches, not even when the view's own id is empty too.
    return !runtimeId.empty() && runtimeId == _agentView->GetRuntimeId();
}

}  // namespace quarry
