/*
 * Station bar rows in their own table type, using the inherited multiplier calculations.
 */
#pragma once

#include "model/config/CD_UpgradeDataListBase.hpp"
#include "model/config/EntityUpgradeData.hpp"

namespace quarry {

class CD_StationBarMultiplierDataList : public CD_UpgradeDataListBase<EntityUpgradeData> {};

}  // namespace quarry
