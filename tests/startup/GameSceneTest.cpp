/*
 * Checks the order of the scene's context roots and the lifetime of the launcher context. The
 * normal scene must make the game context the first one, and the launcher's bindings must go when
 * its root ends. For the wrong order, a helper builds a temporary copy of the resources with an
 * extra scene and points the engine at it while the helper lives.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/resources/Resources.hpp"
#include "framework/command/IMVCCommandBinder.hpp"
#include "model/signals/AssetBundleSignals.hpp"
#include "model/signals/LauncherSignals.hpp"
#include "startup/StartupFixture.hpp"
#include "support/TempFolder.hpp"
#include "toolkit/Runtime.hpp"

namespace {

/// The shipped resources with one more scene: the launcher root ahead of the others.
class LauncherFirstResources {
public:
    static constexpr const char* kPath = "Scenes/LauncherFirst";

    // Works on a recursive copy, so the extra scene file stays out of the shipped content. SetRoot
    // returns the root it replaces, which is kept for the destructor.
    LauncherFirstResources() {
        std::filesystem::copy(std::filesystem::path(QUARRY_CONTENT_DIR) / "Resources", folder.Path(),
                              std::filesystem::copy_options::recursive);
        std::ofstream(folder.Path() / "Scenes" / "LauncherFirst.json")
            << R"({"roots": [{"name": "LauncherRoot", "components": [{"type": "LauncherRoot"}]},
                             {"name": "GameRoot", "components": [{"type": "GameRoot"}]},
                             {"name": "UIRoot", "components": [{"type": "UIRoot"}]}]})";
        previousRoot = engine::Resources::SetRoot(folder.Path());
    }
    // The destructor body runs before the members are destroyed, so the engine stops using the
    // folder before the folder object goes.
    ~LauncherFirstResources() { engine::Resources::SetRoot(previousRoot); }
    // A copy would restore the old root when it died, while the first object still relied on the
    // temporary one.
    LauncherFirstResources(const LauncherFirstResources&) = delete;
    LauncherFirstResources& operator=(const LauncherFirstResources&) = delete;

private:
    support::TempFolder folder;
    std::filesystem::path previousRoot;
};

constexpr const char* kOrderError =
    "GameScene => the game root is not the scene's first context root: functions would be injected from another "
    "context, and the launcher's bindings would outlive its root";

class GameSceneTest : public startup_test::StartupFixture {};

}  // namespace

TEST_F(GameSceneTest, GameContextIsTheFirstContext) {
    LoadScene();

    ASSERT_EQ(roots.size(), 4u);
    EXPECT_EQ(toolkit::Runtime::Current().FirstContext(), Game());
    EXPECT_TRUE(quarry::GameScene::CheckRootOrder());
    EXPECT_EQ(ErrorCount(), 0u) << ErrorLines();
}

TEST_F(GameSceneTest, LauncherContextEndsWithItsRootAtTheEndOfTheLaunch) {
    LoadScene();
    // Holding this pointer keeps the context object reachable after its root has gone, so its
    // bindings can still be inspected.
    const auto launcher = Launcher();
    const auto assetBundleSignals = launcher->_assetBundleSignals;
    int finished = 0;
    const auto count = [&finished] { ++finished; };
    const toolkit::Connection counting = assetBundleSignals->AssetBundleDownloadFinished.AddListener(count);

    RunUntilLaunched();
    ASSERT_EQ(finished, 1);
    // Repeats the signal that starts the launch sequence. The count staying at 1 shows that no
    // command is still listening.
    launcher->_launcherSignals->Start.Dispatch();

    EXPECT_EQ(finished, 1) << "the launch sequence ran again after its root went";
    // The two checks differ on purpose: the command binder's binding is gone, while the update
    // provider's binding can still be found.
    EXPECT_FALSE(launcher->injectionBinder->HasBinding<quarry::IMVCCommandBinder>());
    EXPECT_TRUE(launcher->injectionBinder->HasBinding<quarry::IUpdateProvider>());
    EXPECT_EQ(ErrorCount(), 0u) << ErrorLines();
}

TEST_F(GameSceneTest, LauncherRootFirstIsOneOrderError) {
    // Must be created before LoadScene, because the scene path exists only under the replaced
    // root.
    const LauncherFirstResources resources;

    LoadScene(Sources(), LauncherFirstResources::kPath);

    EXPECT_TRUE(log.HasLine(engine::LogLevel::Error, kOrderError));
}
