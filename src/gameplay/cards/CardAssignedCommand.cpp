/*
 * Gives a card to one injected entity and keeps its value object, its saved record and its running
 * tick in step. Both early exits come before the first change or signal, so a missing entity or
 * card leaves everything as it was. Entities that do not earn skip the payout and the tick
 * restart, but are still saved and announced.
 */
#include "gameplay/cards/CardAssignedCommand.hpp"

#include "gameplay/queries/GetPlayerEntityDataByRuntimeVOFunction.hpp"
#include "model/config/CardConfigVO.hpp"
#include "model/lists/EarnableTickProgressContainer.hpp"
#include "model/records/ICardAssignablePlayerData.hpp"
#include "model/records/PlayerEntityBaseData.hpp"
#include "model/runtime/StationRuntimeVO.hpp"
#include "model/utils/LogUtils.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void CardAssignedCommand::Inject(toolkit::Injector& injector) {
    MVCCommand::Inject(injector);
    injector.Get(_cardAssignableRuntimeVO);
    injector.Get(_cardConfigId);
    injector.Get(_cardListModel);
    injector.Get(_playerModel);
    injector.Get(_stationListModel);
    injector.Get(_functionBinder);
    injector.Get(_earnableSignals);
    injector.Get(_cardSignals);
}

void CardAssignedCommand::Execute() {
    if (!_cardAssignableRuntimeVO) {
        return;
    }
    const std::shared_ptr<CardConfigVO> card = _cardListModel->GetCardConfigVO(_cardConfigId);
    if (!card) {
        LogUtils::LogError(*this, "CONFIG_DATA_NOT_FOUND => " + _cardConfigId);
        return;
    }
    const auto earnable = std::dynamic_pointer_cast<IEarnableEntityRuntimeVO>(_cardAssignableRuntimeVO);
    // This must come before the card is set: the card makes a station automated, and
    // `IsWaitingForTap` answers false for those, so the finished tick would go unpaid.
    if (earnable && IsWaitingForTap(earnable)) {
        _earnableSignals->TickCompleted.Dispatch(earnable);
    }
    _cardAssignableRuntimeVO->SetCardConfigId(_cardConfigId);
    SaveCardOnRecord(card->configId);
    // Sent after the card is set, so listeners that start the new tick already see the entity with
    // its card.
    if (earnable) {
        _earnableSignals->TickStarted.Dispatch(earnable);
    }
    _playerModel->SaveEntitiesData(true);
    _cardSignals->Assigned.Dispatch(_cardAssignableRuntimeVO, card->configId);
}

// A station without a card stops after a full tick until its gold button is tapped. A mined-out station ticks
// from its completion on, so one without a running tick is waiting; one still being mined has nothing to pay.
bool CardAssignedCommand::IsWaitingForTap(const std::shared_ptr<IEarnableEntityRuntimeVO>& earnable) const {
    // Only a `StationRuntimeVO` can be waiting; for another earner, such as a forge, the cast
    // gives null and no payout is sent.
    const auto station = std::dynamic_pointer_cast<StationRuntimeVO>(earnable);
    if (!station || station->Automated() || !station->HasMiningCompleted()) {
        return false;
    }
    const std::shared_ptr<EarnableTickProgressContainer> tick = _stationListModel->GetEarnableTickProgress(earnable);
    // No tick entry means nothing to pay. An entry whose action is absent or no longer running
    // counts as a full tick that waits.
    return tick && !(tick->updateAction && tick->updateAction->IsRunning());
}

void CardAssignedCommand::SaveCardOnRecord(const std::string& cardConfigId) const {
    const auto record =
        _functionBinder->Run<std::shared_ptr<PlayerEntityBaseData>, GetPlayerEntityDataByRuntimeVOFunction>(
            std::static_pointer_cast<IEntityRuntimeVO>(_cardAssignableRuntimeVO));
    // A record that is missing or cannot hold a card is skipped without a log line, and `Execute`
    // carries on with the save and the signal.
    if (const auto cardRecord = std::dynamic_pointer_cast<ICardAssignablePlayerData>(record)) {
        cardRecord->SetCardConfigId(cardConfigId);
    }
}

}  // namespace quarry
