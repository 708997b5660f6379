#pragma once

#include <memory>

#include "engine/scene/Object.hpp"
#include "model/runtime/AgentRuntimeVO.hpp"

namespace quarry {

/// Two agents of one level that become one of the next: the dragged one and the one it was dropped on.
class MergeAgentsContainer : public engine::Object {
public:
    std::shared_ptr<AgentRuntimeVO> selectedAgentRuntimeVO;
    std::shared_ptr<AgentRuntimeVO> targetAgentRuntimeVO;
};

}  // namespace quarry
