/*
 * Applies the shared entity list template to agent configurations unchanged.
 */
#pragma once

#include "model/config/AgentConfigVO.hpp"
#include "model/config/CD_EntityBaseDataList.hpp"

namespace quarry {

class CD_AgentDataList : public CD_EntityBaseDataList<AgentConfigVO> {};

}  // namespace quarry
