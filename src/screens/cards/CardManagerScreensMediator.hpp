#pragma once

#include <memory>

#include "screens/cards/CardManagerScreensView.hpp"
#include "toolkit/Mediator.hpp"

namespace quarry {

class CardSignals;
class ICardListModel;
class IPlayerModel;
class IPoolListModel;
class ScreenSignals;

/// The manager-card screen: lists the owned cards of the station's kind by rarity with their figures,
/// preselects the card of the station's own rarity (else the first), and on Equip asks the card rules to assign
/// the selected card. Every figure still out goes back to its pool once: on Equip, on Cancel, or when the screen
/// leaves some other way (the raised figure then goes with the screen).
class CardManagerScreensMediator final : public toolkit::Mediator {
public:
    static constexpr int kCardManagerLayer = 2;
    static constexpr std::string_view kFigurePrefix = "ui-";

    void Inject(toolkit::Injector& injector) override;
    void OnRegister() override;
    void OnRemove() override;

protected:
    void OnDestroy() override;

private:
    void OnPanelRetrieveAnimationCompleted() {}
    void OnCancelButtonClicked(CardManagerScreensView::ManagerDict managers);
    void OnEquipButtonClicked(std::shared_ptr<PlayerCardData> cardData);
    void OnInfoButtonClicked() {}
    void OnCardItemClicked(std::shared_ptr<CardInfoUIElement> /*slot*/, std::shared_ptr<CardConfigVO> /*card*/) {}
    void BuildList();
    [[nodiscard]] std::size_t StationRarityIndex(const CardManagerScreensView::CardDict& cards) const;
    void ReturnFigures();
    void Close();
    [[nodiscard]] int Layer() const;

    std::shared_ptr<CardManagerScreensView> _view;
    std::shared_ptr<ICardListModel> _cardListModel;
    std::shared_ptr<IPlayerModel> _playerModel;
    std::shared_ptr<ScreenSignals> _screenSignals;
    std::shared_ptr<CardSignals> _cardSignals;
    std::shared_ptr<IPoolListModel> _poolListModel;
    bool _hasOpened = false;
};

}  // namespace quarry
