/*
 * Gives forge configurations their own list type, with inherited behaviour only.
 */
#pragma once

#include "model/config/CD_EntityBaseDataList.hpp"
#include "model/config/ForgeConfigVO.hpp"

namespace quarry {

class CD_ForgeDataList : public CD_EntityBaseDataList<ForgeConfigVO> {};

}  // namespace quarry
