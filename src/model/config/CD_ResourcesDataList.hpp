/*
 * Applies the shared entity list template to resource configurations, adding no members.
 */
#pragma once

#include "model/config/CD_EntityBaseDataList.hpp"
#include "model/config/ResourceConfigVO.hpp"

namespace quarry {

class CD_ResourcesDataList : public CD_EntityBaseDataList<ResourceConfigVO> {};

}  // namespace quarry
