#include "world/WorldComponents.hpp"

#include "engine/resources/ComponentRegistry.hpp"
#include "world/debug/GridDrawer.hpp"
#include "world/debug/NodeRenderer.hpp"
#include "world/grid/GridView.hpp"
#include "world/input/AutoRotate.hpp"
#include "world/input/CameraSizeFitter.hpp"
#include "world/input/NodeSelectorView.hpp"
#include "world/level/LevelManager.hpp"

namespace quarry {

void WorldComponents::Register(engine::ComponentRegistry& registry) {
    registry.Register<GridView>("GridView");
    registry.Register<GridDrawer>("GridDrawer");
    registry.Register<LevelManager>("LevelManager");
    registry.Register<NodeSelectorView>("NodeSelectorView");
    registry.Register<CameraSizeFitter>("CameraSizeFitter");
    registry.Register<AutoRotate>("AutoRotate");
    registry.Register<NodeRenderer>("NodeRenderer");
}

}  // namespace quarry
