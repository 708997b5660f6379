#pragma once

#include <memory>

#include "framework/command/MVCCommand.hpp"

namespace quarry {

class IScreenModel;
class ScreenSignals;

/// A step of the level load: the splash screen's layer is cleared, then the menu bar, the top bar and the coin
/// animation layer open, in that order.
class OpenGameScreensCommand final : public MVCCommand<> {
public:
    static constexpr int kSplashLayer = 13;
    static constexpr int kMenubarLayer = 0;
    static constexpr int kTopBarLayer = 6;
    static constexpr int kCollectCoinAnimationLayer = 8;

    void Inject(toolkit::Injector& injector) override;
    void Execute() override;

private:
    std::shared_ptr<IScreenModel> _screenModel;
    std::shared_ptr<ScreenSignals> _screenSignals;
};

}  // namespace quarry
