#pragma once

#include <memory>

#include "model/config/GateConfigVO.hpp"
#include "model/lists/IAssigneeModel.hpp"
#include "model/lists/INodeEntityBaseModel.hpp"
#include "model/runtime/GateRuntimeVO.hpp"
#include "model/views/IGateView.hpp"

namespace quarry {

/// The gates of the grid: mining a level's gate opens the way to the next mine.
class IGateListModel : public virtual INodeEntityBaseModel<GateConfigVO, GateRuntimeVO, IGateView>,
                       public virtual IAssigneeModel {
public:
    /// The first gate of the player's current game level.
    [[nodiscard]] virtual std::shared_ptr<GateRuntimeVO> GetCurrentLevelGate() const = 0;
};

}  // namespace quarry
