#pragma once

#include <memory>

#include "framework/function/MVCFunction.hpp"
#include "model/player/IPlayerModel.hpp"
#include "model/records/PlayerEntityBaseData.hpp"
#include "model/runtime/IEntityRuntimeVO.hpp"

namespace quarry {

/// The saved record of a placed entity, by its kind and runtime id; nothing for bubbles, rewards and decoration.
class GetPlayerEntityDataByRuntimeVOFunction final
    : public MVCFunction<std::shared_ptr<PlayerEntityBaseData>, std::shared_ptr<IEntityRuntimeVO>> {
public:
    void Inject(toolkit::Injector& injector) override;
    std::shared_ptr<PlayerEntityBaseData> Execute(std::shared_ptr<IEntityRuntimeVO> runtimeVO) override;

private:
    std::shared_ptr<IPlayerModel> _playerModel;
};

}  // namespace quarry
