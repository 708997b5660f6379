/*
 * Fills a component registry with the types that content refers to by name. It runs the Register
 * step of each lower layer first, then adds the three context roots itself.
 */
#include "startup/StartupComponents.hpp"

#include "analytics/AnalyticsComponents.hpp"
#include "engine/resources/ComponentRegistry.hpp"
#include "framework/context/FrameworkComponents.hpp"
#include "model/ModelComponents.hpp"
#include "screens/ScreensComponents.hpp"
#include "startup/contexts/GameRoot.hpp"
#include "startup/contexts/LauncherRoot.hpp"
#include "startup/contexts/UIRoot.hpp"
#include "world/WorldComponents.hpp"

namespace quarry {

void StartupComponents::Register(engine::ComponentRegistry& registry) {
    FrameworkComponents::Register(registry);
    ModelComponents::Register(registry);
    WorldComponents::Register(registry);
    ScreensComponents::Register(registry);
    AnalyticsComponents::Register(registry);
    // The quoted text is the key the type is registered under, so it stays the same when only the
    // class is renamed.
    registry.Register<GameRoot>("GameRoot");
    registry.Register<UIRoot>("UIRoot");
    registry.Register<LauncherRoot>("LauncherRoot");
}

}  // namespace quarry
