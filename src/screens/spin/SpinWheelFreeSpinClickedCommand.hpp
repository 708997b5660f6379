#pragma once

#include <memory>

#include "framework/command/MVCCommand.hpp"

namespace quarry {

class AnalyticsSignals;
class IMVCFunctionBinder;
class IPlayerModel;
class UISignals;

/// The free-spin press: without a free spin nothing; a draw that finds no gift is one warning line and nothing
/// else (the spin is not used up); otherwise the spin time is saved, the wheel spins to the gift and the booster is
/// reported.
class SpinWheelFreeSpinClickedCommand final : public MVCCommand<> {
public:
    void Inject(toolkit::Injector& injector) override;
    void Execute() override;

private:
    std::shared_ptr<IPlayerModel> _playerModel;
    std::shared_ptr<IMVCFunctionBinder> _functionBinder;
    std::shared_ptr<UISignals> _uiSignals;
    std::shared_ptr<AnalyticsSignals> _analyticsSignals;
};

}  // namespace quarry
