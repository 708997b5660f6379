/*
 * Switches a tile's scene object on and off as the pool hands it out and takes it back, and reads
 * its two template fields with their current values as defaults.
 */
#include "model/pool/GridFloor.hpp"

#include "engine/resources/TemplateFields.hpp"
#include "engine/scene/GameObject.hpp"

namespace quarry {

void GridFloor::OnGetFromPool() {
    GetGameObject().SetActive(true);
}

void GridFloor::OnReturnFromPool() {
    GetGameObject().SetActive(false);
}

void GridFloor::ReadFields(const engine::TemplateFields& fields) {
    ageType = static_cast<AgeType>(fields.ReadInt("ageType", static_cast<int>(ageType)));
    configId = fields.ReadString("configId", configId);
}

}  // namespace quarry
