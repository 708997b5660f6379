/*
 * Hands the collect effect back to the pool when the view reports that its time is up.
 */
#include "world/rewards/RewardCollectMediator.hpp"

#include "toolkit/Injector.hpp"

namespace quarry {

void RewardCollectMediator::Inject(toolkit::Injector& injector) {
    Mediator::Inject(injector);
    injector.Get(_view);
    injector.Get(_poolListModel);
}

void RewardCollectMediator::OnRegister() {
    Mediator::OnRegister();
    // The callback holds a bare `this`, so `OnRemove` has to clear it before the mediator goes, or
    // a later completion would call a dead object.
    _view->SetOnAnimationCompleted([this] { AnimationCompletedListener(); });
}

void RewardCollectMediator::OnRemove() {
    Mediator::OnRemove();
    _view->SetOnAnimationCompleted(nullptr);
}

void RewardCollectMediator::AnimationCompletedListener() {
    // The return unregisters the view, which removes this mediator from its object.
    const std::shared_ptr<engine::Object> self = shared_from_this();
    _poolListModel->ReleasePoolItem(_view);
}

}  // namespace quarry
