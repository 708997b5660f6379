#pragma once

#include <memory>

#include "analytics/currency/CurrencyChangedAnalyticsEventBaseFunction.hpp"

namespace quarry {

/// The "currency" event of buying an agent: "source" is the text "agentpurchase".
class CurrencyAgentPurchaseEventFunction final : public CurrencyChangedAnalyticsEventBaseFunction {
public:
    void Execute(double amount, CurrencyType currencyType, std::shared_ptr<engine::Object> eventParam) override;
};

}  // namespace quarry
