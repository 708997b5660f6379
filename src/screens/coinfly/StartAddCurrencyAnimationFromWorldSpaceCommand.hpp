#pragma once

#include <memory>

#include "engine/math/Vector3.hpp"
#include "engine/ui/RectTransform.hpp"
#include "framework/command/MVCCommand.hpp"
#include "framework/screen/IScreenModel.hpp"
#include "model/signals/UISignals.hpp"
#include "toolkit/Signal.hpp"

namespace quarry {

class TopBarScreensView;

/// Sends a burst of currency icons from a place in the world to its currency's icon on the top bar: the place
/// becomes the main camera's screen point and the coin-fly screen hears of it. With no open top bar or no main
/// camera, one warning line and no icons (the currency itself is paid by whoever collected it).
class StartAddCurrencyAnimationFromWorldSpaceCommand : public MVCCommand<> {
public:
    using AnimationSignal = toolkit::Signal<engine::Vector3, std::shared_ptr<engine::RectTransform>>;

    void Inject(toolkit::Injector& injector) override;
    void Execute() override;

protected:
    [[nodiscard]] virtual std::shared_ptr<engine::RectTransform> TargetIcon(const TopBarScreensView& topBar) const = 0;
    [[nodiscard]] virtual AnimationSignal& AnimationSignalOf(UISignals& signals) const = 0;

private:
    std::shared_ptr<UISignals> _uiSignals;
    std::shared_ptr<IScreenModel> _screenModel;
    /// The signal's value: where the currency was collected.
    engine::Vector3 startWorldPosition{};
};

}  // namespace quarry
