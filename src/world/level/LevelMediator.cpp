/*
 * Watches the debug key through the scene's engine input and turns one press into three level
 * signals.
 */
#include "world/level/LevelMediator.hpp"

#include "engine/input/Input.hpp"
#include "engine/input/KeyCode.hpp"
#include "engine/loop/Engine.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "model/signals/LevelSignals.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void LevelMediator::Inject(toolkit::Injector& injector) {
    Mediator::Inject(injector);
    // Update dereferences this pointer unchecked, so injection has to come before the first frame.
    injector.Get(_levelSignals);
}

void LevelMediator::Update() {
    if (!GetGameObject().GetScene().GetEngine().GetInput().KeyWentDown(engine::KeyCode::D)) {
        return;
    }
    _levelSignals->Stop.Dispatch();
    _levelSignals->Completed.Dispatch();
    _levelSignals->LevelCompleteClaimButtonClicked.Dispatch();
}

}  // namespace quarry
