#pragma once

namespace engine {
class ComponentRegistry;
}  // namespace engine

namespace quarry {

/// The HUD's and screens' components under their class names, for the screen templates: the screen views of the
/// top bar, menu bar, next-mine pop-up, settings, canvas blocker, splash and the six card, chest and worker
/// pop-ups, the three currency panels, "AgeTagUI", "CreateAgentPanel" and "UIOffsetter".
class ScreensComponents {
public:
    static void Register(engine::ComponentRegistry& registry);
};

}  // namespace quarry
