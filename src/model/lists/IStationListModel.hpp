#pragma once

#include <memory>

#include "model/config/StationConfigVO.hpp"
#include "model/lists/IAssigneeModel.hpp"
#include "model/lists/IEarnableListModel.hpp"
#include "model/lists/INodeEntityBaseModel.hpp"
#include "model/lists/IUpgradeableListModel.hpp"
#include "model/runtime/StationRuntimeVO.hpp"
#include "model/views/IStationView.hpp"

namespace quarry {

/// The stations of the grid: mined by agents, then earning gold in ticks and upgraded.
class IStationListModel : public virtual INodeEntityBaseModel<StationConfigVO, StationRuntimeVO, IStationView>,
                          public virtual IAssigneeModel,
                          public virtual IEarnableListModel,
                          public virtual IUpgradeableListModel {
public:
    using IEarnableListModel::GetEntityBarMultiplier;
    using IUpgradeableListModel::GetEntityBarMultiplier;

    /// A station mined out: its tick starts over.
    virtual void Activate(const std::shared_ptr<StationRuntimeVO>& station) = 0;
};

}  // namespace quarry
