#pragma once

#include "screens/coinfly/StartAddCurrencyAnimationFromWorldSpaceCommand.hpp"
#include "screens/hud/TopBarScreensView.hpp"

namespace quarry {

/// Sends gold icons from where gold was collected to the top bar's gold icon.
class StartAddSoftCurrencyAnimationFromWorldSpaceCommand final : public StartAddCurrencyAnimationFromWorldSpaceCommand {
protected:
    [[nodiscard]] std::shared_ptr<engine::RectTransform> TargetIcon(const TopBarScreensView& topBar) const override {
        return topBar.GetSoftCurrencyIcon();
    }
    [[nodiscard]] AnimationSignal& AnimationSignalOf(UISignals& signals) const override {
        return signals.StartAddSoftCurrencyAnimation;
    }
};

}  // namespace quarry
