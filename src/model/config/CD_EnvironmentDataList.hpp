/*
 * Applies the shared entity list template to environment configurations, adding no members.
 */
#pragma once

#include "model/config/CD_EntityBaseDataList.hpp"
#include "model/config/EnvironmentConfigVO.hpp"

namespace quarry {

class CD_EnvironmentDataList : public CD_EntityBaseDataList<EnvironmentConfigVO> {};

}  // namespace quarry
