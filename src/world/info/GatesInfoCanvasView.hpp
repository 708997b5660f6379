#pragma once

#include "model/config/GateConfigVO.hpp"
#include "model/lists/IGateListModel.hpp"
#include "model/runtime/GateRuntimeVO.hpp"
#include "model/views/IGateView.hpp"
#include "world/info/AssigneeEntityInfoCanvasView.hpp"
#include "world/info/AssigneeEntityInfoUI.hpp"

namespace quarry {

/// The gates' canvas: the gate's level, and while it is mined the time left and its health bar.
class GatesInfoCanvasView final : public AssigneeEntityInfoCanvasView<IGateView, GateRuntimeVO, AssigneeEntityInfoUI,
                                                                      IGateListModel, GateConfigVO> {};

}  // namespace quarry
