/*
 * Starts the game by dispatching the Load signal; loading the level is left to that signal's
 * listeners.
 */
#include "startup/level/InitGameCommand.hpp"

#include "model/signals/LevelSignals.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void InitGameCommand::Inject(toolkit::Injector& injector) {
    MVCCommand::Inject(injector);
    injector.Get(_levelSignals);
}

void InitGameCommand::Execute() {
    _levelSignals->Load.Dispatch();
}

}  // namespace quarry
