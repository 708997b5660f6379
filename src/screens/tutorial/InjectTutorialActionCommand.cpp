/*
 * Readies a dispatched step, registering it last because its OnRegister may already use the
 * injected members and CommandBinder.
 */
#include "screens/tutorial/InjectTutorialActionCommand.hpp"

#include "toolkit/Injector.hpp"

namespace quarry {

void InjectTutorialActionCommand::Inject(toolkit::Injector& injector) {
    MVCCommand::Inject(injector);
    injector.Get(_action);
}

void InjectTutorialActionCommand::Execute() {
    injectionBinder->InjectInto(*_action);
    _action->CommandBinder = commandBinder;
    _action->OnRegister();
}

}  // namespace quarry
