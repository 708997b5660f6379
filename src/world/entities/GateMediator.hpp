#pragma once

#include "model/config/GateConfigVO.hpp"
#include "model/lists/IGateListModel.hpp"
#include "model/runtime/GateRuntimeVO.hpp"
#include "model/views/IGateView.hpp"
#include "world/entities/PoolableAssigneeEntityMediator.hpp"

namespace quarry {

/// The mediator of a gate's view: a mined entity's, with nothing of its own.
class GateMediator final
    : public PoolableAssigneeEntityMediator<IGateListModel, GateConfigVO, GateRuntimeVO, IGateView> {};

}  // namespace quarry
