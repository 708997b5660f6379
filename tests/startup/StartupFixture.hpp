#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/debug/DebugConsole.hpp"
#include "engine/files/Files.hpp"
#include "engine/log/CaptureLogSink.hpp"
#include "engine/loop/Engine.hpp"
#include "engine/platform/DeviceInfo.hpp"
#include "engine/platform/GuidSource.hpp"
#include "engine/platform/RandomSource.hpp"
#include "engine/resources/ComponentRegistry.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/storage/PreferencesStore.hpp"
#include "engine/storage/SaveDatabase.hpp"
#include "engine/storage/SaveStore.hpp"
#include "engine/time/SteppedWallClock.hpp"
#include "engine/web/WebClient.hpp"
#include "framework/context/MVCContextRoot.hpp"
#include "model/player/SaveThrottle.hpp"
#include "startup/GameScene.hpp"
#include "startup/GameSources.hpp"
#include "startup/StartupComponents.hpp"
#include "startup/content/ContentServerSetting.hpp"
#include "startup/content/ContentServices.hpp"
#include "startup/contexts/GameContext.hpp"
#include "startup/contexts/LauncherContext.hpp"
#include "startup/contexts/UIContext.hpp"
#include "support/AwaitedContent.hpp"
#include "support/TempFolder.hpp"
#include "toolkit/ScopedRuntime.hpp"

namespace startup_test {

constexpr float kFrame = 1.0f / 60.0f;

/// A save.db of its own, scripted sources (seeded random and GUIDs, a driven wall clock), the game's component
/// registry and a runtime; the runtime ends before the engine, as the game's does.
class StartupFixture : public testing::Test {
protected:
    StartupFixture() {
        registry.RegisterEngineComponents();
        quarry::StartupComponents::Register(registry);
        // Resources (the screen templates) are read with the shared registry, as the game reads them.
        if (!engine::ComponentRegistry::Shared().Has("GameRoot")) {
            quarry::StartupComponents::Register(engine::ComponentRegistry::Shared());
        }
    }

    /// Every source, the console on or off.
    [[nodiscard]] quarry::GameSources Sources(bool isConsoleEnabled = false) {
        return {saveStore,
                preferences,
                saveThrottle,
                wallClock,
                std::make_shared<engine::RandomSource>(3),
                std::make_shared<engine::GuidSource>(5),
                std::make_shared<engine::DeviceInfo>(),
                std::make_shared<engine::DebugConsole>(isConsoleEnabled),
                engine.SharedAnalytics(),
                std::make_shared<quarry::ContentServices>(
                    engine, std::make_shared<const engine::Files>(folder.Path(), QUARRY_CONTENT_DIR), web, registry),
                std::make_shared<quarry::ContentServerSetting>()};
    }

    /// The sources bound, then the scene loaded: every root has bound its context, none has launched.
    void LoadScene(const quarry::GameSources& sources, std::string_view path = quarry::GameScene::kPath) {
        console = sources.debugConsole;
        sources.BindInto(runtime.Get());
        roots = quarry::GameScene::Load(path, registry);
    }
    void LoadScene() { LoadScene(Sources()); }

    void RunFrame() { engine.RunFrame(kFrame); }
    /// Runs frames until the launch has handed over (the launcher root is marked for destruction); bounded.
    void RunUntilLaunched() {
        const auto launcherRoot = Launcher() ? Launcher()->GetContextView() : nullptr;
        for (int frame = 0; frame < 600 && launcherRoot && !launcherRoot->IsMarkedForDestruction(); ++frame) {
            RunFrame();
        }
    }

    /// The context of the root object of that name; null once the root is destroyed.
    template <typename TContext>
    [[nodiscard]] std::shared_ptr<TContext> ContextOf(std::string_view rootName) const {
        for (const std::shared_ptr<engine::GameObject>& root : roots) {
            const auto contextRoot = root->GetComponent<quarry::MVCContextRoot<>>();
            if (root->GetName() == rootName && contextRoot) {
                return std::dynamic_pointer_cast<TContext>(contextRoot->context());
            }
        }
        return nullptr;
    }
    [[nodiscard]] std::shared_ptr<quarry::GameContext> Game() const {
        return ContextOf<quarry::GameContext>("GameRoot");
    }
    [[nodiscard]] std::shared_ptr<quarry::UIContext> UI() const { return ContextOf<quarry::UIContext>("UIRoot"); }
    [[nodiscard]] std::shared_ptr<quarry::LauncherContext> Launcher() const {
        return ContextOf<quarry::LauncherContext>("LauncherRoot");
    }

    /// The errors but those of a level load while no content bundle and no game screen ships.
    [[nodiscard]] std::size_t ErrorCount() const {
        return static_cast<std::size_t>(
            std::count_if(log.Entries().begin(), log.Entries().end(), [](const engine::LogEntry& entry) {
                return entry.level == engine::LogLevel::Error && !support::IsAwaitedContentLine(entry.message);
            }));
    }
    /// Every error line counted, for a failure message.
    [[nodiscard]] std::string ErrorLines() const {
        std::string lines;
        for (const engine::LogEntry& entry : log.Entries()) {
            if (entry.level == engine::LogLevel::Error && !support::IsAwaitedContentLine(entry.message)) {
                lines += entry.Line() + "\n";
            }
        }
        return lines;
    }

    support::TempFolder folder;
    engine::Engine engine{engine::EngineSettings{.seed = 7, .steppedClocks = true, .wallClockStart = std::nullopt}};
    std::shared_ptr<engine::SaveDatabase> database = std::make_shared<engine::SaveDatabase>(folder.Path());
    std::shared_ptr<engine::SaveStore> saveStore = std::make_shared<engine::SaveStore>(database);
    std::shared_ptr<engine::PreferencesStore> preferences = std::make_shared<engine::PreferencesStore>(database);
    std::shared_ptr<quarry::SaveThrottle> saveThrottle = std::make_shared<quarry::SaveThrottle>(engine);
    std::shared_ptr<engine::SteppedWallClock> wallClock =
        std::make_shared<engine::SteppedWallClock>(engine::LocalDateTime{2024, 3, 1, 9, 30, 0});
    engine::ComponentRegistry registry;
    /// The shipped folder of the build: seed bundles under assetbundles/android; the data folder is `folder`.
    engine::WebClient web{engine, QUARRY_CONTENT_DIR};
    engine::CaptureLogSink log;
    toolkit::ScopedRuntime runtime;
    std::shared_ptr<engine::DebugConsole> console;
    std::vector<std::shared_ptr<engine::GameObject>> roots;
};

}  // namespace startup_test
