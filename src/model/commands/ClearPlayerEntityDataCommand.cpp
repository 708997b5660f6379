/*
 * Clears the player's gold and entity records in the model, then signals the new total.
 */
#include "model/commands/ClearPlayerEntityDataCommand.hpp"

#include "model/enums/CurrencyChangeOperation.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void ClearPlayerEntityDataCommand::Inject(toolkit::Injector& injector) {
    MVCCommand::Inject(injector);
    injector.Get(_playerModel);
    injector.Get(_playerSignals);
}

void ClearPlayerEntityDataCommand::Execute() {
    _playerModel->ResetSoftCurrency();
    _playerModel->ResetAllEntities();
    // Sent after both resets, so listeners reading the model find it cleared.
    _playerSignals->SoftCurrencyChanged.Dispatch(0.0, CurrencyChangeOperation::System);
}

}  // namespace quarry
