#pragma once

#include <memory>

#include "framework/function/MVCFunction.hpp"
#include "model/lists/EarnableTickProgressContainer.hpp"
#include "model/runtime/IEarnableEntityRuntimeVO.hpp"

namespace quarry {

class IForgeListModel;
class IStationListModel;

/// The tick state of an earning entity from the forge's model for a forge, the stations' for any other kind;
/// nothing when that model does not list it.
class GetEarnableTickProgressFunction final
    : public MVCFunction<std::shared_ptr<EarnableTickProgressContainer>, std::shared_ptr<IEarnableEntityRuntimeVO>> {
public:
    void Inject(toolkit::Injector& injector) override;
    std::shared_ptr<EarnableTickProgressContainer> Execute(std::shared_ptr<IEarnableEntityRuntimeVO> earnable) override;

private:
    std::shared_ptr<IStationListModel> stationListModel;
    std::shared_ptr<IForgeListModel> forgeListModel;
};

}  // namespace quarry
