/*
 * Fetches the members shared by the card commands; a derived command that overrides `Inject` must
 * call this one.
 */
#include "model/commands/CardsCommandBase.hpp"

#include "toolkit/Injector.hpp"

namespace quarry {

void CardsCommandBase::Inject(toolkit::Injector& injector) {
    MVCCommand::Inject(injector);
    injector.Get(_cardConfigVO);
    injector.Get(_amount);
    injector.Get(_playerModel);
    injector.Get(_playerSignals);
}

}  // namespace quarry
