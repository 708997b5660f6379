#pragma once

#include <memory>

#include "model/config/ForgeConfigVO.hpp"
#include "model/lists/IEarnableListModel.hpp"
#include "model/lists/INodeEntityBaseModel.hpp"
#include "model/lists/IUpgradeableListModel.hpp"
#include "model/runtime/ForgeRuntimeVO.hpp"
#include "model/views/IForgeView.hpp"

namespace quarry {

/// The forge of the grid: always automated, earning gold in ticks and upgraded.
class IForgeListModel : public virtual INodeEntityBaseModel<ForgeConfigVO, ForgeRuntimeVO, IForgeView>,
                        public virtual IEarnableListModel,
                        public virtual IUpgradeableListModel {
public:
    using IEarnableListModel::GetEntityBarMultiplier;
    using IUpgradeableListModel::GetEntityBarMultiplier;

    /// The first listed forge, or nothing.
    [[nodiscard]] virtual std::shared_ptr<ForgeRuntimeVO> GetCurrentForgeRuntimeVO() const = 0;
};

}  // namespace quarry
