/*
 * Gathers a currency request's injected values and reports a finished change on two signals.
 * Derived commands change the model first and then call Announce, so the total they pass is the
 * one read afterwards.
 */
#include "model/commands/CurrencyCommandBase.hpp"

#include "toolkit/Injector.hpp"

namespace quarry {

void CurrencyCommandBase::Inject(toolkit::Injector& injector) {
    MVCCommand::Inject(injector);
    injector.Get(_value);
    injector.Get(_currencyChangeOperation);
    injector.Get(_analyticsEventParameter);
    injector.Get(_playerSignals);
    injector.Get(_analyticsSignals);
    injector.Get(_playerModel);
}

// Touches no balance itself; a removal of 5 arrives here with signedChange -5.
void CurrencyCommandBase::Announce(toolkit::Signal<double, CurrencyChangeOperation>& changed, double total,
                                   double signedChange, CurrencyType currencyType,
                                   const std::shared_ptr<engine::Object>& eventParameter) const {
    changed.Dispatch(total, _currencyChangeOperation);
    _analyticsSignals->PlayerCurrencyChangedRouter.Dispatch(signedChange, _currencyChangeOperation, currencyType,
                                                            eventParameter);
}

}  // namespace quarry
