#pragma once

#include <memory>

#include "framework/command/MVCCommand.hpp"
#include "model/runtime/IEarnableEntityRuntimeVO.hpp"

namespace quarry {

class IMVCFunctionBinder;
class PlayerSignals;

/// Pays one tick's gold: as StationIdle for a station without a manager card, as Idle otherwise.
class EarnableTickCompletedCommand final : public MVCCommand<> {
public:
    void Inject(toolkit::Injector& injector) override;
    void Execute() override;

private:
    std::shared_ptr<IEarnableEntityRuntimeVO> earnable;
    std::shared_ptr<IMVCFunctionBinder> functionBinder;
    std::shared_ptr<PlayerSignals> playerSignals;
};

}  // namespace quarry
