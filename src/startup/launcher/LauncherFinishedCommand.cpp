/*
 * Closes the launch and opens the game, using the context view injected under its own key.
 */
#include "startup/launcher/LauncherFinishedCommand.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "framework/context/ContextKeys.hpp"
#include "model/signals/GameSignals.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void LauncherFinishedCommand::Inject(toolkit::Injector& injector) {
    MVCCommand<>::Inject(injector);
    injector.Get(_gameSignals);
    injector.Get(_contextView, CONTEXT_VIEW);
}

void LauncherFinishedCommand::Execute() {
    // The object goes at the frame's end, so this command can still dispatch Init afterwards.
    _contextView->GetScene().Destroy(*_contextView);
    _gameSignals->Init.Dispatch();
}

}  // namespace quarry
