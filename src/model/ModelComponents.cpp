#include "model/ModelComponents.hpp"

#include "engine/resources/ComponentRegistry.hpp"
#include "model/grid/LocalNode.hpp"
#include "model/pool/GridFloor.hpp"

namespace quarry {

void ModelComponents::Register(engine::ComponentRegistry& registry) {
    registry.Register<GridFloor>("GridFloor");
    registry.Register<LocalNode>("LocalNode");
}

}  // namespace quarry
