#pragma once

#include "screens/coinfly/StartAddCurrencyAnimationFromWorldSpaceCommand.hpp"
#include "screens/hud/TopBarScreensView.hpp"

namespace quarry {

/// Sends elixir icons from where elixir was collected to the top bar's elixir icon.
class StartAddElixirCurrencyAnimationFromWorldSpaceCommand final
    : public StartAddCurrencyAnimationFromWorldSpaceCommand {
protected:
    [[nodiscard]] std::shared_ptr<engine::RectTransform> TargetIcon(const TopBarScreensView& topBar) const override {
        return topBar.GetElixirCurrencyIcon();
    }
    [[nodiscard]] AnimationSignal& AnimationSignalOf(UISignals& signals) const override {
        return signals.StartAddElixirCurrencyAnimation;
    }
};

}  // namespace quarry
