#pragma once

#include <memory>

#include "framework/function/MVCFunction.hpp"
#include "model/lists/IEarnableListModel.hpp"
#include "model/runtime/IEarnableEntityRuntimeVO.hpp"

namespace quarry {

class IForgeListModel;
class IStationListModel;

/// The list model of an earning entity: the forge's for a forge, the stations' for a station, nothing otherwise.
class GetEarnableListModel final
    : public MVCFunction<std::shared_ptr<IEarnableListModel>, std::shared_ptr<IEarnableEntityRuntimeVO>> {
public:
    void Inject(toolkit::Injector& injector) override;
    std::shared_ptr<IEarnableListModel> Execute(std::shared_ptr<IEarnableEntityRuntimeVO> earnable) override;

private:
    std::shared_ptr<IStationListModel> stationListModel;
    std::shared_ptr<IForgeListModel> forgeListModel;
};

}  // namespace quarry
