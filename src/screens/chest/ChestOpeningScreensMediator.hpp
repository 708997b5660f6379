#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "toolkit/Mediator.hpp"

namespace quarry {

class AnalyticsSignals;
class ChestOpeningScreensView;
class ICardListModel;
class IMVCFunctionBinder;
class MiningCompleteChestReward;
class PlayerSignals;
class ScreenSignals;
class UISignals;

/// The chest screen: credits the whole reward when it opens, then reveals gold, elixir and each card on the
/// holder, then the summary; the claim closes the screen.
/// Order: the opening credits and starts the reveal once per screen, however often the view is hidden and shown.
/// `UISignals.ChestOpeningScreenClosed` goes out once, from the claim or else when the screen leaves.
class ChestOpeningScreensMediator final : public toolkit::Mediator {
public:
    /// The layer the chest screen opens on.
    static constexpr int kChestLayer = 2;

    void Inject(toolkit::Injector& injector) override;
    void OnRegister() override;
    void OnRemove() override;

    void ClaimButtonClickedListener();
    /// Station and gate chests report a chest change; gold (once computed), elixir and cards are credited. A gate
    /// chest's gold was credited by the level's claim: it is only shown.
    void AddRewardsToUserData();
    void ShowIncomeReward();
    void ShowElixirReward();
    void ShowChestReward();

protected:
    void OnDestroy() override;

private:
    /// The next reveal step, run only while this mediator lives.
    [[nodiscard]] std::function<void()> Then(void (ChestOpeningScreensMediator::*step)());
    [[nodiscard]] const std::shared_ptr<MiningCompleteChestReward>& Reward() const;
    [[nodiscard]] double ComputeShownGold() const;
    [[nodiscard]] int Layer() const;
    void SendClosedOnce();
    void ReportChest() const;

    std::shared_ptr<ChestOpeningScreensView> _view;
    std::shared_ptr<ICardListModel> _cardListModel;
    std::shared_ptr<IMVCFunctionBinder> _functionBinder;
    std::shared_ptr<PlayerSignals> _playerSignals;
    std::shared_ptr<ScreenSignals> _screenSignals;
    std::shared_ptr<UISignals> _uiSignals;
    std::shared_ptr<AnalyticsSignals> _analyticsSignals;
    std::size_t _cardRewardIndex = 0;
    double _shownGold = 0.0;
    bool _hasOpened = false;
    bool _hasSentClosed = false;
};

}  // namespace quarry
