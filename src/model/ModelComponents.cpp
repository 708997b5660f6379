/*
 * Ties the name used in scene data to its C++ type; both spellings must match.
 */
#include "model/ModelComponents.hpp"

#include "engine/resources/ComponentRegistry.hpp"
#include "model/pool/GridFloor.hpp"

namespace quarry {

void ModelComponents::Register(engine::ComponentRegistry& registry) {
    registry.Register<GridFloor>("GridFloor");
}

}  // namespace quarry
