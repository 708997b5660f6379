/*
 * Gives gate configurations their own list type, with inherited behaviour only.
 */
#pragma once

#include "model/config/CD_EntityBaseDataList.hpp"
#include "model/config/GateConfigVO.hpp"

namespace quarry {

class CD_GateDataList : public CD_EntityBaseDataList<GateConfigVO> {};

}  // namespace quarry
