#pragma once

namespace engine {
class ComponentRegistry;
}

namespace quarry {

/// The framework's scene components under their class names, for templates and scene files: "ScreenManager",
/// "ScreenLayer", "CanvasSafeArea", "ConfirmPanel".
class FrameworkComponents {
public:
    static void Register(engine::ComponentRegistry& registry);
};

}  // namespace quarry
