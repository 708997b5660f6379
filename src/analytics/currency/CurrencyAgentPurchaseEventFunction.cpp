/*
 * Reports an agent purchase in three ordered steps: the base `Execute` replaces `eventData`, so a
 * source added before it would be lost.
 */
#include "analytics/currency/CurrencyAgentPurchaseEventFunction.hpp"

#include <utility>

namespace quarry {

void CurrencyAgentPurchaseEventFunction::Execute(double amount, CurrencyType currencyType,
                                                 std::shared_ptr<engine::Object> eventParam) {
    CurrencyChangedAnalyticsEventBaseFunction::Execute(amount, currencyType, std::move(eventParam));
    AddTextSource(CurrencyChangeOperation::AgentPurchase);
    SendEvent();
}

}  // namespace quarry
