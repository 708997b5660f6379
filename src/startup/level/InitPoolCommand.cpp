/*
 * Hands the pool step of the level load over to the pool list model's Initialize.
 */
#include "startup/level/InitPoolCommand.hpp"

#include "model/pool/IPoolListModel.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void InitPoolCommand::Inject(toolkit::Injector& injector) {
    MVCCommand::Inject(injector);
    injector.Get(_poolListModel);
}

void InitPoolCommand::Execute() {
    _poolListModel->Initialize();
}

}  // namespace quarry
