#pragma once

#include "screens/coinfly/StartAddCurrencyAnimationFromWorldSpaceCommand.hpp"
#include "screens/hud/TopBarScreensView.hpp"

namespace quarry {

/// Sends diamond icons from where diamond was collected to the top bar's diamond icon.
class StartAddDiamondCurrencyAnimationFromWorldSpaceCommand final
    : public StartAddCurrencyAnimationFromWorldSpaceCommand {
protected:
    [[nodiscard]] std::shared_ptr<engine::RectTransform> TargetIcon(const TopBarScreensView& topBar) const override {
        return topBar.GetDiamondCurrencyIcon();
    }
    [[nodiscard]] AnimationSignal& AnimationSignalOf(UISignals& signals) const override {
        return signals.StartAddDiamondCurrencyAnimation;
    }
};

}  // namespace quarry
