/*
 * Runs the launch frame by frame and checks its order through snapshots taken inside signal
 * listeners. The listeners are attached once the scene is loaded but before the first frame, so
 * they catch the launcher's start and the game's init as they happen. The tests then compare what
 * was true at that moment with what is true after the frames have run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/signals/AssetBundleSignals.hpp"
#include "model/signals/GameSignals.hpp"
#include "model/signals/LauncherSignals.hpp"
#include "startup/StartupFixture.hpp"
#include "toolkit/Connection.hpp"

namespace {

const std::vector<std::string> kPlayerDataLines{"Stations Data Loaded!", "Resources Data Loaded!",
                                                "Agents Data Loaded!",   "Gates Data Loaded!",
                                                "Forges Data Loaded!",   "Level Data Loaded!"};

/// The launch with the console on, and what it said when: the game start counted, the registration seen from
/// the game start and after the frame.
class LaunchTest : public startup_test::StartupFixture {
protected:
    LaunchTest() {
        LoadScene(Sources(true));
        // The signal objects are held here because Game() and Launcher() return null once their
        // root is destroyed, and the last test still dispatches a launcher signal after the
        // hand-over.
        gameSignals = Game()->_gameSignals;
        launcherSignals = Launcher()->_launcherSignals;
        assetBundleSignals = Launcher()->_assetBundleSignals;
        connections.push_back(launcherSignals->Start.AddListener([this] { linesBeforeStart = PlayerDataLines(); }));
        connections.push_back(gameSignals->Init.AddListener([this] {
            ++initCount;
            optionsAtInit = console->Options().size();
        }));
    }
    // The listeners capture this, while the runtime and the roots belong to the base class and are
    // torn down after the members here, so the connections are cut first.
    ~LaunchTest() override {
        for (toolkit::Connection& connection : connections) {
            connection.Disconnect();
        }
    }

    [[nodiscard]] std::vector<std::string> PlayerDataLines() const {
        std::vector<std::string> lines;
        for (const engine::LogEntry& entry : log.Entries()) {
            if (entry.message.ends_with("Data Loaded!")) {
                lines.push_back(entry.message);
            }
        }
        return lines;
    }

    std::shared_ptr<quarry::GameSignals> gameSignals;
    std::shared_ptr<quarry::LauncherSignals> launcherSignals;
    std::shared_ptr<quarry::AssetBundleSignals> assetBundleSignals;
    std::vector<toolkit::Connection> connections;
    std::vector<std::string> linesBeforeStart;
    int initCount = 0;
    std::size_t optionsAtInit = 0;
};

}  // namespace

TEST_F(LaunchTest, NothingLaunchesBeforeTheFirstFrame) {
    EXPECT_TRUE(PlayerDataLines().empty());
    EXPECT_EQ(initCount, 0);
}

TEST_F(LaunchTest, PlayerIsLoadedBeforeTheLaunchSequenceStarts) {
    RunFrame();

    // The snapshot stays empty if Start is never dispatched, so equality also proves that the
    // signal fired.
    EXPECT_EQ(linesBeforeStart, kPlayerDataLines);
    EXPECT_EQ(PlayerDataLines(), kPlayerDataLines) << "the player is loaded once";
}

TEST_F(LaunchTest, HandOverStartsTheGameThenRegistersTheOptionsInTheSameFrame) {
    RunUntilLaunched();

    EXPECT_EQ(initCount, 1);
    EXPECT_EQ(optionsAtInit, 0u) << "the game started after the registration";
    EXPECT_EQ(console->Options().size(), 2u) << "the registration did not run after the root was marked";
    // RunUntilLaunched gives up after 600 frames without failing, so this check is what proves the
    // hand-over took place.
    EXPECT_TRUE(roots[2]->IsMarkedForDestruction());
    EXPECT_EQ(ErrorCount(), 0u) << ErrorLines();
}

TEST_F(LaunchTest, LaterDownloadFinishRunsNothingOfTheLauncher) {
    RunUntilLaunched();
    RunFrame();

    assetBundleSignals->AssetBundleDownloadFinished.Dispatch();

    EXPECT_EQ(initCount, 1);
    EXPECT_EQ(console->Options().size(), 2u);
    EXPECT_EQ(ErrorCount(), 0u) << ErrorLines();
}
