/*
 * Routes a currency change to the event function for its cause. Inject fetches the change, its
 * parameter object and the function binder; Execute switches on the cause, and Run starts the
 * chosen function through the binder. This command sends nothing itself.
 */
#include "analytics/commands/PlayerCurrencyChangedRouterCommand.hpp"

#include "analytics/currency/CurrencyAgentPurchaseEventFunction.hpp"
#include "analytics/currency/CurrencyGateMinedEventFunction.hpp"
#include "analytics/currency/CurrencyResourceMinedEventFunction.hpp"
#include "analytics/currency/CurrencySpinWheelEventFunction.hpp"
#include "analytics/currency/CurrencyStationIdleEventFunction.hpp"
#include "analytics/currency/CurrencyStationUnlockEventFunction.hpp"
#include "analytics/currency/CurrencyStationUpgradeEventFunction.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void PlayerCurrencyChangedRouterCommand::Inject(toolkit::Injector& injector) {
    MVCCommand::Inject(injector);
    injector.Get(_amount);
    injector.Get(_currencyChangeOperation);
    injector.Get(_currencyType);
    injector.Get(_analyticsEventParam);
    injector.Get(_functionBinder);
}

// The body lives in this source file, so Run can be instantiated only here, where Execute uses it.
template <typename TFunction>
void PlayerCurrencyChangedRouterCommand::Run() {
    // Each function gets the same three arguments, so a new one must accept them. The cause is not
    // passed on: the choice of function already stands for it. The amount goes through unchanged,
    // so a station upgrade with -50 hands -50 to CurrencyStationUpgradeEventFunction.
    _functionBinder->Run<TFunction>(_amount, _currencyType, _analyticsEventParam);
}

void PlayerCurrencyChangedRouterCommand::Execute() {
    switch (_currencyChangeOperation) {
        case CurrencyChangeOperation::AgentPurchase:
            Run<CurrencyAgentPurchaseEventFunction>();
            return;
        case CurrencyChangeOperation::GateMined:
            Run<CurrencyGateMinedEventFunction>();
            return;
        case CurrencyChangeOperation::ResourceMined:
            Run<CurrencyResourceMinedEventFunction>();
            return;
        case CurrencyChangeOperation::SpinReward:
            Run<CurrencySpinWheelEventFunction>();
            return;
        case CurrencyChangeOperation::StationUnlocked:
            Run<CurrencyStationUnlockEventFunction>();
            return;
        case CurrencyChangeOperation::StationUpgrade:
            Run<CurrencyStationUpgradeEventFunction>();
            return;
        case CurrencyChangeOperation::StationIdle:
            Run<CurrencyStationIdleEventFunction>();
            return;
        // These causes are listed instead of being caught by a default, which lets compilers warn
        // when a new enumerator has no case.
        case CurrencyChangeOperation::Idle:
        case CurrencyChangeOperation::System:
        case CurrencyChangeOperation::ChestOpening:
        case CurrencyChangeOperation::ForgeSpawn:
            return;
    }
}

}  // namespace quarry
