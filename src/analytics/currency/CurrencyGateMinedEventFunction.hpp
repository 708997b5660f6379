#pragma once

#include <memory>

#include "analytics/currency/CurrencyChestEventFunctionBase.hpp"

namespace quarry {

/// The "currency" event of a gate's chest. The chest is handed out after the level was completed, when the index
/// has already advanced, so "level_id" is the index itself: the completed level's number + 1, as in its other events.
class CurrencyGateMinedEventFunction final : public CurrencyChestEventFunctionBase {
public:
    void Execute(double amount, CurrencyType currencyType, std::shared_ptr<engine::Object> eventParam) override;
};

}  // namespace quarry
