#pragma once

#include <cstdint>
#include <memory>

#include "framework/command/MVCCommand.hpp"
#include "model/config/CardConfigVO.hpp"
#include "model/player/IPlayerModel.hpp"
#include "model/signals/PlayerSignals.hpp"

namespace quarry {

/// What the two card commands share: the request's card and count, the player model and the player's signals.
class CardsCommandBase : public MVCCommand<> {
public:
    void Inject(toolkit::Injector& injector) override;

protected:
    /// Nothing when the request carried no card.
    std::shared_ptr<CardConfigVO> _cardConfigVO;
    std::int32_t _amount = 0;
    std::shared_ptr<IPlayerModel> _playerModel;
    std::shared_ptr<PlayerSignals> _playerSignals;
};

}  // namespace quarry
