#pragma once

#include <memory>

#include "engine/scene/Object.hpp"
#include "framework/command/MVCCommand.hpp"
#include "framework/function/IMVCFunctionBinder.hpp"
#include "model/enums/CurrencyChangeOperation.hpp"
#include "model/enums/CurrencyType.hpp"

namespace quarry {

/// Runs the "currency" event function of the change's cause; Idle, System, ChestOpening and ForgeSpawn send
/// nothing.
class PlayerCurrencyChangedRouterCommand final : public MVCCommand<> {
public:
    void Inject(toolkit::Injector& injector) override;
    void Execute() override;

private:
    template <typename TFunction>
    void Run();

    /// The signed change: negative for a removal.
    double _amount = 0.0;
    CurrencyChangeOperation _currencyChangeOperation = CurrencyChangeOperation::Idle;
    CurrencyType _currencyType = CurrencyType::SoftCurrency;
    std::shared_ptr<engine::Object> _analyticsEventParam;
    std::shared_ptr<IMVCFunctionBinder> _functionBinder;
};

}  // namespace quarry
