#pragma once

#include <memory>
#include <vector>

#include "framework/function/MVCFunction.hpp"
#include "model/config/CardConfigVO.hpp"
#include "model/lookup/ICardListModel.hpp"
#include "model/player/IPlayerModel.hpp"
#include "model/runtime/StationRuntimeVO.hpp"

namespace quarry {

/// The cards a station can take: the station card of its station type and rarity when the player has a stack of
/// it, whatever the stack's count; so at most one.
class GetStationEquippableCardListFunction final
    : public MVCFunction<std::vector<std::shared_ptr<CardConfigVO>>, std::shared_ptr<StationRuntimeVO>> {
public:
    void Inject(toolkit::Injector& injector) override;
    std::vector<std::shared_ptr<CardConfigVO>> Execute(std::shared_ptr<StationRuntimeVO> station) override;

private:
    std::shared_ptr<ICardListModel> _cardListModel;
    std::shared_ptr<IPlayerModel> _playerModel;
};

}  // namespace quarry
