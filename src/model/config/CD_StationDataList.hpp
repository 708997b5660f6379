/*
 * Gives station configurations their own list type, with inherited behaviour only.
 */
#pragma once

#include "model/config/CD_EntityBaseDataList.hpp"
#include "model/config/StationConfigVO.hpp"

namespace quarry {

class CD_StationDataList : public CD_EntityBaseDataList<StationConfigVO> {};

}  // namespace quarry
