/*
 * Turns a finished drain into the completion command of the entity's kind. The injected container
 * is both the source of that kind and the argument passed on, so the chosen command works on the
 * same mining data.
 */
#include "gameplay/mining/MiningCompletedRoutingCommand.hpp"

#include "framework/command/IMVCCommandBinder.hpp"
#include "gameplay/mining/GateMiningCompletedCommand.hpp"
#include "gameplay/mining/ResourceMiningCompletedCommand.hpp"
#include "gameplay/mining/StationMiningCompletedCommand.hpp"
#include "model/utils/EntityUtils.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void MiningCompletedRoutingCommand::Inject(toolkit::Injector& injector) {
    MVCCommand::Inject(injector);
    injector.Get(miningData);
    injector.Get(commandBinder);
}

void MiningCompletedRoutingCommand::Execute() {
    switch (EntityUtils::GetEntityType(*miningData->assigneeRuntimeVO)) {
        case EntityType::Station:
            commandBinder->RunCommand<StationMiningCompletedCommand>(miningData);
            break;
        case EntityType::Resource:
            commandBinder->RunCommand<ResourceMiningCompletedCommand>(miningData);
            break;
        case EntityType::Gate:
            commandBinder->RunCommand<GateMiningCompletedCommand>(miningData);
            break;
        // Agents, forges and decoration, for example, have no completion command, so for them the
        // routing ends here without an effect.
        default:
            break;
    }
}

}  // namespace quarry
