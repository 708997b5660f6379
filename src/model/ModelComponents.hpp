#pragma once

namespace engine {
class ComponentRegistry;
}  // namespace engine

namespace quarry {

/// The model's scene components under their class names, for templates and scene files: "GridFloor".
class ModelComponents {
public:
    static void Register(engine::ComponentRegistry& registry);
};

}  // namespace quarry
