/*
 * Prices the next agent from the player's purchase count alone, so each purchase makes the next
 * one four times dearer.
 */
#include "gameplay/agents/CalculateAgentCostFunction.hpp"

#include <cmath>

#include "toolkit/Injector.hpp"

namespace quarry {

void CalculateAgentCostFunction::Inject(toolkit::Injector& injector) {
    MVCFunction::Inject(injector);
    injector.Get(_playerModel);
}

double CalculateAgentCostFunction::Execute(std::int32_t agentLevel) {
    static_cast<void>(agentLevel);
    const double purchased = _playerModel->GetPurchasedAgentCount();
    // With nothing purchased the exponent is 1 and the price 2.
    return std::pow(2.0, 2.0 * purchased + 1.0);
}

}  // namespace quarry
