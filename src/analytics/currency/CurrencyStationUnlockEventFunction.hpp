#pragma once

#include <memory>

#include "analytics/currency/CurrencyChestEventFunctionBase.hpp"

namespace quarry {

/// The "currency" event of a station's chest, handed out during play: "level_id" is the level's own.
class CurrencyStationUnlockEventFunction final : public CurrencyChestEventFunctionBase {
public:
    void Execute(double amount, CurrencyType currencyType, std::shared_ptr<engine::Object> eventParam) override;
};

}  // namespace quarry
