/*
 * Turns the screen's container into view content: for each rarity it looks up a card
 * configuration, keeps the cards the player owns, draws a pooled figure for them and hands both
 * lists to the view. From then on the view holds the figures, and Close, OnRemove and OnDestroy
 * all get them back through ReturnFigures, which empties the view's record so that a repeated call
 * releases nothing. Equip and Cancel both end in Close.
 */
#include "screens/cards/CardManagerScreensMediator.hpp"

#include <array>

#include "engine/scene/GameObject.hpp"
#include "framework/screen/ScreenSignals.hpp"
#include "model/config/CardConfigVO.hpp"
#include "model/enums/AssetBundleType.hpp"
#include "model/lookup/ICardListModel.hpp"
#include "model/player/IPlayerModel.hpp"
#include "model/pool/IPoolListModel.hpp"
#include "model/records/PlayerCardData.hpp"
#include "model/runtime/StationRuntimeVO.hpp"
#include "model/signals/CardSignals.hpp"
#include "screens/cards/CardInfoUIElement.hpp"
#include "screens/cards/ManagerUIItem.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {
namespace {

// The order here becomes the slot order. A player owning only Rare and Legendary gets Rare in slot
// 0 and Legendary in slot 1.
constexpr std::array kRarities{CardType::Common, CardType::Rare, CardType::Epic, CardType::Legendary};

}  // namespace

void CardManagerScreensMediator::Inject(toolkit::Injector& injector) {
    Mediator::Inject(injector);
    injector.Get(_view);
    injector.Get(_cardListModel);
    injector.Get(_playerModel);
    injector.Get(_screenSignals);
    injector.Get(_cardSignals);
    injector.Get(_poolListModel);
}

void CardManagerScreensMediator::OnRegister() {
    Mediator::OnRegister();
    Listen(_view->OnPanelRetrieveAnimationCompleted, &CardManagerScreensMediator::OnPanelRetrieveAnimationCompleted);
    Listen(_view->OnCancelButtonClicked, &CardManagerScreensMediator::OnCancelButtonClicked);
    Listen(_view->OnEquipButtonClicked, &CardManagerScreensMediator::OnEquipButtonClicked);
    Listen(_view->OnInfoButtonClicked, &CardManagerScreensMediator::OnInfoButtonClicked);
    Listen(_view->OnCardItemClicked, &CardManagerScreensMediator::OnCardItemClicked);
    // Listeners are hooked up on each registration, but the content is built only on the first: a
    // second BuildList would draw further figures from the pool.
    if (_hasOpened) {
        return;
    }
    _hasOpened = true;
    _view->InitUI();
    BuildList();
}

void CardManagerScreensMediator::OnRemove() {
    Mediator::OnRemove();
    if (_view && _view->GetGameObject().IsMarkedForDestruction()) {
        ReturnFigures();
    }
}

void CardManagerScreensMediator::OnDestroy() {
    Mediator::OnDestroy();
    ReturnFigures();
}

void CardManagerScreensMediator::BuildList() {
    const auto& container = _view->Container();
    if (!container) {
        return;
    }
    CardManagerScreensView::CardDict cards;
    for (CardType rarity : kRarities) {
        CardContainerType key;
        key.entityType = container->entityType;
        key.stationType = container->stationType;
        key.cardType = rarity;
        auto card = _cardListModel->GetCardConfigVO(key);
        // A rarity without a configuration skips the player lookup, and a record with a count of 0
        // is treated as not owned.
        auto cardData = card ? _playerModel->GetCardData(card->configId) : nullptr;
        if (cardData && cardData->cardCount > 0) {
            cards.emplace_back(std::move(card), std::move(cardData));
        }
    }
    CardManagerScreensView::ManagerDict managers;
    for (const auto& [card, cardData] : cards) {
        // A card whose figure is missing stays in the card list, so the two lists can differ in
        // length and must be matched by config id, not by index.
        if (auto figure = _poolListModel->GetPoolItem<ManagerUIItem>(std::string(kFigurePrefix) + card->configId,
                                                                     AssetBundleType::Managers)) {
            managers.emplace_back(card->configId, std::move(figure));
        }
    }
    // Must be computed before the call below, which moves `cards` away.
    const std::size_t preselected = StationRarityIndex(cards);
    _view->SetCardsUI(std::move(cards), std::move(managers), preselected);
}

// With Common and Epic owned, an Epic station gives 1 and a Rare one gives 0. A runtime object
// that is not a station also gives 0.
std::size_t CardManagerScreensMediator::StationRarityIndex(const CardManagerScreensView::CardDict& cards) const {
    const auto station = std::dynamic_pointer_cast<StationRuntimeVO>(_view->Container()->runtimeVO);
    if (!station) {
        return 0;
    }
    for (std::size_t k = 0; k < cards.size(); ++k) {
        if (cards[k].first->type == station->CardType()) {
            return k;
        }
    }
    return 0;
}

// The list passed in is ignored because Close takes the figures from the view itself, which also
// clears its record.
void CardManagerScreensMediator::OnCancelButtonClicked(CardManagerScreensView::ManagerDict /*managers*/) {
    Close();
}

void CardManagerScreensMediator::OnEquipButtonClicked(std::shared_ptr<PlayerCardData> cardData) {
    if (!cardData) {
        return;
    }
    _cardSignals->AttemptToAssign.Dispatch(_view->Container()->runtimeVO, cardData->configId);
    Close();
}

void CardManagerScreensMediator::Close() {
    // Figures go back first, while the raised one, a child of the screen, is not yet caught up in
    // the screen's removal.
    ReturnFigures();
    _screenSignals->ClearLayerPanel.Dispatch(Layer());
}

void CardManagerScreensMediator::ReturnFigures() {
    if (!_view || !_poolListModel) {
        return;
    }
    for (const auto& [configId, figure] : _view->TakeManagers()) {
        // The raised figure stands under the screen: a screen taken away takes it along, and the pool must not
        // hand a destroyed figure out again.
        if (figure && !figure->GetGameObject().IsMarkedForDestruction()) {
            _poolListModel->ReleasePoolItem(figure);
        }
    }
}

int CardManagerScreensMediator::Layer() const {
    return _view->vo() ? _view->vo()->LayerIndex() : kCardManagerLayer;
}

}  // namespace quarry
