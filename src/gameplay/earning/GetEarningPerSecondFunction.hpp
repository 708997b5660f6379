#pragma once

#include <memory>

#include "framework/function/MVCFunction.hpp"
#include "model/runtime/IEarnableEntityRuntimeVO.hpp"

namespace quarry {

class IForgeListModel;
class IMVCFunctionBinder;
class IStationListModel;

/// The gold of `seconds` at the level's rate: the rate of the last earning entity, the stations in list order and
/// then the forge, each rate replacing the one before (they are not added); 0 without any.
class GetEarningPerSecondFunction final : public MVCFunction<double, double> {
public:
    void Inject(toolkit::Injector& injector) override;
    double Execute(double seconds) override;

private:
    [[nodiscard]] double RateOf(const std::shared_ptr<IEarnableEntityRuntimeVO>& earnable) const;

    std::shared_ptr<IMVCFunctionBinder> functionBinder;
    std::shared_ptr<IStationListModel> stationListModel;
    std::shared_ptr<IForgeListModel> forgeListModel;
};

}  // namespace quarry
