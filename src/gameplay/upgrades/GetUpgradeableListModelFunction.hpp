#pragma once

#include <memory>

#include "framework/function/MVCFunction.hpp"
#include "model/lists/IForgeListModel.hpp"
#include "model/lists/IStationListModel.hpp"
#include "model/lists/IUpgradeableListModel.hpp"

namespace quarry {

/// The list model that keeps an upgradeable entity's levels: stations' for a station, the forge's for a forge,
/// nothing for any other kind.
class GetUpgradeableListModelFunction final
    : public MVCFunction<std::shared_ptr<IUpgradeableListModel>, std::shared_ptr<IUpgradeableRuntimeVO>> {
public:
    void Inject(toolkit::Injector& injector) override;
    std::shared_ptr<IUpgradeableListModel> Execute(std::shared_ptr<IUpgradeableRuntimeVO> upgradeable) override;

private:
    std::shared_ptr<IStationListModel> _stationListModel;
    std::shared_ptr<IForgeListModel> _forgeListModel;
};

}  // namespace quarry
