#pragma once

#include <memory>
#include <string>

#include "framework/command/MVCCommand.hpp"
#include "framework/function/IMVCFunctionBinder.hpp"
#include "model/lists/IStationListModel.hpp"
#include "model/lookup/ICardListModel.hpp"
#include "model/player/IPlayerModel.hpp"
#include "model/runtime/ICardAssignableRuntimeVO.hpp"
#include "model/runtime/IEarnableEntityRuntimeVO.hpp"
#include "model/signals/CardSignals.hpp"
#include "model/signals/EarnableSignals.hpp"

namespace quarry {

/// Puts a manager card on a station or the forge; the card stays in the player's stack.
/// Order: a finished tick that waits for the player's tap is paid first, as the tap would pay it; the value object
/// takes the card (a station becomes automated), then its saved record; an earner's tick starts over at full
/// length; every entity record is written at once; then `CardSignals.Assigned`.
/// An unknown card id logs one line and changes nothing.
class CardAssignedCommand final : public MVCCommand<> {
public:
    void Inject(toolkit::Injector& injector) override;
    void Execute() override;

private:
    [[nodiscard]] bool IsWaitingForTap(const std::shared_ptr<IEarnableEntityRuntimeVO>& earnable) const;
    void SaveCardOnRecord(const std::string& cardConfigId) const;

    std::shared_ptr<ICardAssignableRuntimeVO> _cardAssignableRuntimeVO;
    std::string _cardConfigId;
    std::shared_ptr<ICardListModel> _cardListModel;
    std::shared_ptr<IStationListModel> _stationListModel;
    std::shared_ptr<IPlayerModel> _playerModel;
    std::shared_ptr<IMVCFunctionBinder> _functionBinder;
    std::shared_ptr<EarnableSignals> _earnableSignals;
    std::shared_ptr<CardSignals> _cardSignals;
};

}  // namespace quarry
