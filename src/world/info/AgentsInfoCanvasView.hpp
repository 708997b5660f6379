#pragma once

#include "model/config/AgentConfigVO.hpp"
#include "model/lists/IAgentListModel.hpp"
#include "model/runtime/AgentRuntimeVO.hpp"
#include "model/views/IAgentView.hpp"
#include "world/info/AssignorEntityInfoUI.hpp"
#include "world/info/EntityInfoCanvasView.hpp"

namespace quarry {

/// The agents' canvas: a level label over each agent.
class AgentsInfoCanvasView final
    : public EntityInfoCanvasView<IAgentView, AgentRuntimeVO, AssignorEntityInfoUI, IAgentListModel, AgentConfigVO> {};

}  // namespace quarry
