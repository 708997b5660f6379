#pragma once

#include <memory>
#include <utility>

#include "analytics/currency/CurrencyChangedAnalyticsEventBaseFunction.hpp"

namespace quarry {

/// The "currency" event of a cause that adds only "source", the cause itself as an enumeration value.
template <CurrencyChangeOperation Cause>
class CurrencyEnumSourceEventFunction : public CurrencyChangedAnalyticsEventBaseFunction {
public:
    void Execute(double amount, CurrencyType currencyType, std::shared_ptr<engine::Object> eventParam) override {
        CurrencyChangedAnalyticsEventBaseFunction::Execute(amount, currencyType, std::move(eventParam));
        AddEnumSource(Cause);
        SendEvent();
    }
};

}  // namespace quarry
