/*
 * Lets player tests decide what time it is and keeps their saves in a database under a temporary
 * folder. A test sets the second, saves or runs a frame, then reads the stored text back through
 * the same store. The throttle, the stores and a loaded model share the engine, clocks and
 * database held here, so what one of them writes the others can see.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/loop/Engine.hpp"
#include "engine/platform/GuidSource.hpp"
#include "engine/storage/PreferencesStore.hpp"
#include "engine/storage/SaveDatabase.hpp"
#include "engine/storage/SaveStore.hpp"
#include "engine/time/SteppedMonotonicClock.hpp"
#include "engine/time/SteppedWallClock.hpp"
#include "model/player/PlayerModel.hpp"
#include "model/player/SaveThrottle.hpp"
#include "support/TempFolder.hpp"
#include "toolkit/InjectionBinder.hpp"
#include "toolkit/ScopedRuntime.hpp"

namespace quarry::testing_player {

/// An engine with a driven monotonic clock and a save throttle on it, a driven wall clock and a seeded GUID source
/// for the player model, and a save.db of its own.
class PlayerTestFixture : public testing::Test {
protected:
    PlayerTestFixture() {
        engine.SetMonotonicClock(monotonicClock);
        OpenStores();
    }

    // Replaces all three pointers together, so both stores sit on the same new database; a second
    // call opens the same folder again.
    void OpenStores() {
        database = std::make_shared<engine::SaveDatabase>(folder.Path());
        saveStore = std::make_shared<engine::SaveStore>(database);
        preferences = std::make_shared<engine::PreferencesStore>(database);
    }

    /// What the player model is given: this fixture's stores, throttle, wall clock and GUIDs.
    void BindPlayerSources(toolkit::InjectionBinder& binder) const {
        binder.Bind<engine::SaveStore>().ToValue(saveStore);
        binder.Bind<engine::PreferencesStore>().ToValue(preferences);
        binder.Bind<SaveThrottle>().ToValue(saveThrottle);
        binder.Bind<engine::IWallClock>().ToValue(wallClock);
        binder.Bind<engine::GuidSource>().ToValue(guids);
    }

    /// A player model on this fixture's stores, loaded.
    [[nodiscard]] std::shared_ptr<PlayerModel> LoadedModel() const {
        // This binder ends with the call, so the model has to be given its sources by Instantiate
        // before Initialize loads from them.
        toolkit::InjectionBinder binder;
        BindPlayerSources(binder);
        auto model = binder.Instantiate<PlayerModel>();
        model->Initialize();
        return model;
    }

    [[nodiscard]] std::optional<std::string> Stored(std::string_view key) const { return saveStore->Load(key); }
    // A failed assertion here leaves only this helper; the test that called it goes on.
    void Store(std::string_view key, std::string_view text) const { ASSERT_TRUE(saveStore->Save(key, text)); }
    void AtSecond(double seconds) const { monotonicClock->Set(seconds); }
    void EndFrame() { engine.RunFrame(0.0f); }

    // Members are destroyed in reverse order: the stores and database go before their folder, and
    // the throttle before the engine it was built on.
    support::TempFolder folder;
    engine::Engine engine{engine::EngineSettings{.seed = 7, .steppedClocks = false, .wallClockStart = std::nullopt}};
    std::shared_ptr<engine::SteppedMonotonicClock> monotonicClock = std::make_shared<engine::SteppedMonotonicClock>();
    std::shared_ptr<engine::SteppedWallClock> wallClock =
        std::make_shared<engine::SteppedWallClock>(engine::LocalDateTime{2024, 3, 1, 9, 30, 0});
    std::shared_ptr<SaveThrottle> saveThrottle = std::make_shared<SaveThrottle>(engine);
    std::shared_ptr<engine::GuidSource> guids = std::make_shared<engine::GuidSource>(11);
    toolkit::ScopedRuntime runtime;
    std::shared_ptr<engine::SaveDatabase> database;
    std::shared_ptr<engine::SaveStore> saveStore;
    std::shared_ptr<engine::PreferencesStore> preferences;
};

}  // namespace quarry::testing_player
