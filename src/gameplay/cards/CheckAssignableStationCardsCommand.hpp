#pragma once

#include <memory>

#include "framework/command/MVCCommand.hpp"
#include "model/config/CardConfigVO.hpp"
#include "model/lists/IStationListModel.hpp"
#include "model/player/IPlayerModel.hpp"
#include "model/signals/StationSignals.hpp"

namespace quarry {

/// When the player's stack of a station card changes and holds at least one card: every listed station of the
/// card's station type and rarity is told, in list order, whether or not it has a card already.
class CheckAssignableStationCardsCommand final : public MVCCommand<> {
public:
    void Inject(toolkit::Injector& injector) override;
    void Execute() override;

private:
    std::shared_ptr<CardConfigVO> _cardConfigVO;
    std::shared_ptr<IPlayerModel> _playerModel;
    std::shared_ptr<IStationListModel> _stationListModel;
    std::shared_ptr<StationSignals> _stationSignals;
};

}  // namespace quarry
