/*
 * Turns a world position into a coin-fly request, with the steps fixed in Execute and the currency
 * left to subclasses. A subclass supplies the icon to fly to and the signal to raise, and Execute
 * joins them with the projected point.
 */
#include "screens/coinfly/StartAddCurrencyAnimationFromWorldSpaceCommand.hpp"

#include "engine/camera/Camera.hpp"
#include "engine/camera/Display.hpp"
#include "engine/loop/Engine.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "model/utils/LogUtils.hpp"
#include "screens/hud/TopBarScreensView.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void StartAddCurrencyAnimationFromWorldSpaceCommand::Inject(toolkit::Injector& injector) {
    MVCCommand::Inject(injector);
    injector.Get(_uiSignals);
    injector.Get(_screenModel);
    injector.Get(startWorldPosition);
}

void StartAddCurrencyAnimationFromWorldSpaceCommand::Execute() {
    const std::shared_ptr<TopBarScreensView> topBar = _screenModel->GetScreen<TopBarScreensView>();
    if (!topBar) {
        LogUtils::LogWarning(*this, "No top bar is open; the collected currency flies nowhere");
        return;
    }
    // The top bar is also the way to the engine's display, so it has to be checked before the
    // camera can be looked up.
    const engine::Camera* camera = topBar->GetGameObject().GetScene().GetEngine().GetDisplay().MainCamera();
    if (camera == nullptr) {
        LogUtils::LogWarning(*this, "No main camera shows the world; the collected currency flies nowhere");
        return;
    }
    const engine::Vector3 screenPoint = camera->WorldToScreenPoint(startWorldPosition);
    // Only x and y of the projection are passed on; z is set to 0, so the camera's depth does not
    // reach the icons.
    AnimationSignalOf(*_uiSignals).Dispatch(engine::Vector3{screenPoint.x, screenPoint.y, 0.0f}, TargetIcon(*topBar));
}

}  // namespace quarry
