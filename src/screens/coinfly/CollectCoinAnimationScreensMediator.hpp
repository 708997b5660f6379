#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/math/Vector3.hpp"
#include "engine/ui/RectTransform.hpp"
#include "model/pool/IPoolListModel.hpp"
#include "model/signals/UISignals.hpp"
#include "screens/coinfly/CollectCoinAnimationScreensView.hpp"
#include "toolkit/Mediator.hpp"

namespace engine {
class RandomSource;
}  // namespace engine

namespace quarry {

/// Takes the icons of each currency burst from the Shared pool and gives each back when it has arrived.
/// Warning: the view's icons live under its object, so at the view's removal every icon still out goes back to
/// the pool at once, before the view's objects are destroyed.
class CollectCoinAnimationScreensMediator final : public toolkit::Mediator {
public:
    static constexpr std::string_view kSoftCurrencyIconKey = "soft_currency_icon";
    static constexpr std::string_view kElixirCurrencyIconKey = "elixir_currency_icon";
    static constexpr std::string_view kDiamondCurrencyIconKey = "diamond_currency_icon";

    void Inject(toolkit::Injector& injector) override;
    void OnRegister() override;
    void OnRemove() override;

private:
    void OnStartAddSoftCurrencyAnimation(engine::Vector3 screenPoint, std::shared_ptr<engine::RectTransform> target);
    void OnStartAddElixirCurrencyAnimation(engine::Vector3 screenPoint, std::shared_ptr<engine::RectTransform> target);
    void OnStartAddDiamondCurrencyAnimation(engine::Vector3 screenPoint, std::shared_ptr<engine::RectTransform> target);
    /// `iconAmount` items of the key, in order; one the pool cannot give is left out.
    void StartBurst(std::string_view poolKey, engine::Vector3 screenPoint,
                    const std::shared_ptr<engine::RectTransform>& target);
    void OnAnimationCompletedObject(CollectCoinAnimationScreensView::Item item);
    void ReturnItemsInFlight();

    std::shared_ptr<CollectCoinAnimationScreensView> _view;
    std::shared_ptr<UISignals> _uiSignals;
    std::shared_ptr<IPoolListModel> _poolListModel;
    std::shared_ptr<engine::RandomSource> _random;
    /// Reused from burst to burst.
    std::vector<CollectCoinAnimationScreensView::Item> burst;
};

}  // namespace quarry
