/*
 * Converts earnings per tick into an amount for a span of seconds. RateOf gets an entity's gold
 * and tick length through the function binder and divides them, and Execute scales the rate that
 * remains after both loops.
 */
#include "gameplay/earning/GetEarningPerSecondFunction.hpp"

#include "framework/function/IMVCFunctionBinder.hpp"
#include "gameplay/earning/GetEarnableEarningFunction.hpp"
#include "gameplay/earning/GetEarnableTickRemainingTimeFunction.hpp"
#include "model/lists/IForgeListModel.hpp"
#include "model/lists/IStationListModel.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void GetEarningPerSecondFunction::Inject(toolkit::Injector& injector) {
    MVCFunction::Inject(injector);
    injector.Get(functionBinder);
    injector.Get(stationListModel);
    injector.Get(forgeListModel);
}

double GetEarningPerSecondFunction::Execute(double seconds) {
    double rate = 0.0;
    for (const std::shared_ptr<StationRuntimeVO>& station : stationListModel->GetRuntimeDataList()) {
        rate = RateOf(station);
    }
    for (const std::shared_ptr<ForgeRuntimeVO>& forge : forgeListModel->GetRuntimeDataList()) {
        rate = RateOf(forge);
    }
    // With stations at 2 and 5 gold per second and one forge at 3, the rate ends as 3, and 10
    // seconds give 30. With both lists empty it is still the initial 0.
    return rate * seconds;
}

// Gold per second of one entity: 12 gold from a tick of 4 seconds is a rate of 3.
double GetEarningPerSecondFunction::RateOf(const std::shared_ptr<IEarnableEntityRuntimeVO>& earnable) const {
    const double gold = functionBinder->Run<double, GetEarnableEarningFunction>(earnable);
    const float tickLength = functionBinder->Run<float, GetEarnableTickRemainingTimeFunction>(earnable);
    return gold / static_cast<double>(tickLength);
}

}  // namespace quarry
