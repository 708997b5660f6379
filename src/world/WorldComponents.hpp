#pragma once

namespace engine {
class ComponentRegistry;
}  // namespace engine

namespace quarry {

/// The world's scene components under their class names, for templates and scene files: "GridView",
/// "GridDrawer", "NodeSelectorView", "CameraSizeFitter", "AutoRotate", "NodeRenderer".
class WorldComponents {
public:
    static void Register(engine::ComponentRegistry& registry);
};

}  // namespace quarry
