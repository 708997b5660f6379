#pragma once

namespace engine {
class ComponentRegistry;
}  // namespace engine

namespace quarry {

/// The HUD's and screens' components under their class names, for the screen templates: the screen views of the
/// top bar, menu bar, next-mine pop-up, settings and canvas blocker, the three currency panels, "AgeTagUI" and
/// "CreateAgentPanel".
class ScreensComponents {
public:
    static void Register(engine::ComponentRegistry& registry);
};

}  // namespace quarry
