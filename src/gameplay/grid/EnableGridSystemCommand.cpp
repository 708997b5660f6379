/*
 * Switches the grid system on by forwarding to the grid model, which does the actual work.
 */
#include "gameplay/grid/EnableGridSystemCommand.hpp"

#include "toolkit/Injector.hpp"

namespace quarry {

void EnableGridSystemCommand::Inject(toolkit::Injector& injector) {
    MVCCommand::Inject(injector);
    injector.Get(_gridModel);
}

void EnableGridSystemCommand::Execute() {
    _gridModel->EnableGridSystem();
}

}  // namespace quarry
