/*
 * Works out the gold in two chained function calls, first the seconds and then what is earned in
 * them, and leaves laying it to the base class.
 */
#include "gameplay/rewards/CreateResourceIncomeCommand.hpp"

#include "framework/function/IMVCFunctionBinder.hpp"
#include "gameplay/earning/GetEarningPerSecondFunction.hpp"
#include "gameplay/rewards/CalculateResourceSoftCurrencyIncomeSecondsFunction.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void CreateResourceIncomeCommand::Inject(toolkit::Injector& injector) {
    ResourceRewardCommandBase::Inject(injector);
    injector.Get(functionBinder);
}

void CreateResourceIncomeCommand::Execute(std::shared_ptr<ResourceRuntimeVO> resource) {
    const double seconds = functionBinder->Run<double, CalculateResourceSoftCurrencyIncomeSecondsFunction>(resource);
    // The result is already the total for the seconds passed in, 30 for a level 1 rock, so it is
    // not multiplied again.
    const double amount = functionBinder->Run<double, GetEarningPerSecondFunction>(seconds);
    LayReward(*resource, CurrencyType::SoftCurrency, amount);
}

}  // namespace quarry
