/*
 * Links the currency signals to the icon pool and to the view that moves the icons. The three
 * currency handlers differ only in the pool key they give StartBurst, which gathers the icons and
 * passes them on. The view holds an icon while it is out, and its completion signal brings the
 * icon back here for release. Removal uses the other way back: the view hands over what is still
 * out, and those icons raise no completion signal, so the two routes do not release the same
 * flight twice.
 */
#include "screens/coinfly/CollectCoinAnimationScreensMediator.hpp"

#include "engine/platform/RandomSource.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void CollectCoinAnimationScreensMediator::Inject(toolkit::Injector& injector) {
    Mediator::Inject(injector);
    injector.Get(_view);
    injector.Get(_uiSignals);
    injector.Get(_poolListModel);
    injector.Get(_random);
}

void CollectCoinAnimationScreensMediator::OnRegister() {
    Mediator::OnRegister();
    Listen(_view->OnAnimationCompletedObject, &CollectCoinAnimationScreensMediator::OnAnimationCompletedObject);
    Listen(_uiSignals->StartAddSoftCurrencyAnimation,
           &CollectCoinAnimationScreensMediator::OnStartAddSoftCurrencyAnimation);
    Listen(_uiSignals->StartAddElixirCurrencyAnimation,
           &CollectCoinAnimationScreensMediator::OnStartAddElixirCurrencyAnimation);
    Listen(_uiSignals->StartAddDiamondCurrencyAnimation,
           &CollectCoinAnimationScreensMediator::OnStartAddDiamondCurrencyAnimation);
}

void CollectCoinAnimationScreensMediator::OnRemove() {
    Mediator::OnRemove();
    ReturnItemsInFlight();
}

void CollectCoinAnimationScreensMediator::OnStartAddSoftCurrencyAnimation(
    engine::Vector3 screenPoint, std::shared_ptr<engine::RectTransform> target) {
    StartBurst(kSoftCurrencyIconKey, screenPoint, target);
}

void CollectCoinAnimationScreensMediator::OnStartAddElixirCurrencyAnimation(
    engine::Vector3 screenPoint, std::shared_ptr<engine::RectTransform> target) {
    StartBurst(kElixirCurrencyIconKey, screenPoint, target);
}

void CollectCoinAnimationScreensMediator::OnStartAddDiamondCurrencyAnimation(
    engine::Vector3 screenPoint, std::shared_ptr<engine::RectTransform> target) {
    StartBurst(kDiamondCurrencyIconKey, screenPoint, target);
}

void CollectCoinAnimationScreensMediator::StartBurst(std::string_view poolKey, engine::Vector3 screenPoint,
                                                     const std::shared_ptr<engine::RectTransform>& target) {
    burst.clear();
    // IconAmount counts requests, not icons: if 3 of 50 requests return null, the view gets 47
    // items and staggers them without gaps.
    for (int i = 0; i < _view->IconAmount(); ++i) {
        if (auto item =
                _poolListModel->GetPoolItem<RewardCurrencyAnimationPoolableItem>(poolKey, AssetBundleType::Shared)) {
            burst.push_back(std::move(item));
        }
    }
    _view->AnimateEarnCurrency(screenPoint, target, burst, *_random);
    // Drops the references held here but keeps the vector's capacity for the next burst; the view
    // has its own references by now.
    burst.clear();
}

void CollectCoinAnimationScreensMediator::OnAnimationCompletedObject(CollectCoinAnimationScreensView::Item item) {
    _poolListModel->ReleasePoolItem(item);
}

void CollectCoinAnimationScreensMediator::ReturnItemsInFlight() {
    // The recall has already killed the icons' tweens, so none of them goes on moving an icon that
    // is back in the pool.
    for (const auto& item : _view->RecallItemsInFlight()) {
        _poolListModel->ReleasePoolItem(item);
    }
}

}  // namespace quarry
