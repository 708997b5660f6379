#pragma once

#include <memory>

#include "engine/storage/Fwd.hpp"

namespace engine {
class AnalyticsClient;
class DebugConsole;
class GuidSource;
class IDeviceInfo;
class IWallClock;
class RandomSource;
}  // namespace engine

namespace toolkit {
class Runtime;
}  // namespace toolkit

namespace quarry {

class ContentServerSetting;
class ContentServices;
class SaveThrottle;

/// The collaborators the game's models and commands are given, made once for the run by whoever hosts the game
/// (the app, or a test with scripted sources).
struct GameSources {
    std::shared_ptr<engine::SaveStore> saveStore;
    std::shared_ptr<engine::PreferencesStore> preferencesStore;
    std::shared_ptr<SaveThrottle> saveThrottle;
    std::shared_ptr<engine::IWallClock> wallClock;
    std::shared_ptr<engine::RandomSource> random;
    std::shared_ptr<engine::GuidSource> guids;
    std::shared_ptr<engine::IDeviceInfo> deviceInfo;
    std::shared_ptr<engine::DebugConsole> debugConsole;
    /// The engine's client, which the analytics events go to.
    std::shared_ptr<engine::AnalyticsClient> analyticsClient;
    /// The game's folders, web client and bundle loading, for content delivery.
    std::shared_ptr<ContentServices> contentServices;
    std::shared_ptr<ContentServerSetting> contentServer;

    /// Binds every source given as a value in the runtime's shared binder, before the scene loads. A source left
    /// empty stays unbound, so whatever needs it fails with the injector's typed error.
    void BindInto(toolkit::Runtime& runtime) const;
};

}  // namespace quarry
