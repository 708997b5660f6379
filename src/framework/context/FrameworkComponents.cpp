/*
 * Registers the framework's scene components under the names that templates and scene files use.
 * Changing a string here breaks the files that still name the component the old way.
 */
#include "framework/context/FrameworkComponents.hpp"

#include "engine/resources/ComponentRegistry.hpp"
#include "framework/confirm/ConfirmPanel.hpp"
#include "framework/screen/ScreenLayer.hpp"
#include "framework/screen/ScreenManager.hpp"
#include "framework/utility/CanvasSafeArea.hpp"

namespace quarry {

void FrameworkComponents::Register(engine::ComponentRegistry& registry) {
    registry.Register<ScreenManager>("ScreenManager");
    registry.Register<ScreenLayer>("ScreenLayer");
    registry.Register<CanvasSafeArea>("CanvasSafeArea");
    registry.Register<ConfirmPanel>("ConfirmPanel");
}

}  // namespace quarry
