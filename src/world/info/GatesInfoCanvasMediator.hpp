#pragma once

#include "world/info/AssigneeEntityInfoCanvasMediator.hpp"
#include "world/info/GatesInfoCanvasView.hpp"

namespace quarry {

/// The gates' canvas mediator.
class GatesInfoCanvasMediator final
    : public AssigneeEntityInfoCanvasMediator<IGateView, AssigneeEntityInfoUI, GateRuntimeVO, GateConfigVO,
                                              IGateListModel> {};

}  // namespace quarry
