/*
 * Records the signals of the level flow as lines of text and compares the whole sequence, so a
 * missing, extra or misplaced step fails. Launch attaches the listeners and runs the real launch
 * to its end; a test then clears the record, triggers completion, a claim or a key press, and
 * reads what followed. The saved index in each line shows on which side of a signal the player
 * advanced. Failed screen requests are counted from the log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/InputEvent.hpp"
#include "engine/input/KeyCode.hpp"
#include "engine/input/ScriptedInputSource.hpp"
#include "framework/screen/ScreenSignals.hpp"
#include "model/config/LevelSceneVO.hpp"
#include "model/config/LevelVO.hpp"
#include "model/lists/IStationListModel.hpp"
#include "model/lookup/ILevelListModel.hpp"
#include "model/player/IPlayerModel.hpp"
#include "model/player/SaveLoadStrings.hpp"
#include "model/signals/AnalyticsSignals.hpp"
#include "model/signals/LevelSignals.hpp"
#include "startup/StartupFixture.hpp"
#include "toolkit/Connection.hpp"

namespace {

using quarry::SaveLoadStrings;

/// The real scene and tables on an empty save, the launch left to end by itself; what the level flow said, in
/// order, with the saved level index at each step.
class LevelFlowTest : public startup_test::StartupFixture {
protected:
    // The listeners write to members of this class through this, and the base class's runtime and
    // roots outlive those members, so the connections go first.
    ~LevelFlowTest() override {
        for (toolkit::Connection& connection : connections) {
            connection.Disconnect();
        }
    }

    /// The scene loaded, the flow's signals heard, then frames run until the launch has ended by itself.
    void Launch() {
        // The scene comes first because Game() searches the loaded roots. The listeners must be in
        // place before the first frame, as the first Load is dispatched during the launch.
        LoadScene();
        levelSignals = Game()->_levelSignals;
        const auto game = Game();
        const auto analytics = game->injectionBinder->GetInstance<quarry::AnalyticsSignals>();
        const auto screens = game->injectionBinder->GetInstance<quarry::ScreenSignals>();
        Hear(levelSignals->Load, "Load");
        Hear(levelSignals->Start, "Start");
        Hear(levelSignals->Completed, "Completed");
        Hear(analytics->LevelStarted, "LevelStarted");
        Hear(analytics->LevelCompleted, "LevelCompleted");
        // This signal carries a layer number, so it cannot go through Hear. The count is
        // overwritten at each clear and so belongs to the latest one.
        connections.push_back(screens->ClearLayerPanel.AddListener([this](int layer) {
            heard.push_back("ClearLayerPanel " + std::to_string(layer));
            screenLinesAtClear = ScreenMappingLines();
        }));
        RunUntilLaunched();
        // RunUntilLaunched returns as soon as the launcher root is marked; one more frame lets
        // work left over from that frame be heard too.
        RunFrame();
    }
    void Hear(toolkit::Signal<>& signal, std::string name) {
        // The index is read when the signal fires, not when the listener is added, so the same
        // signal can read "Load at 0" and later "Load at 1".
        connections.push_back(signal.AddListener([this, name = std::move(name)] {
            heard.push_back(name + " at " + std::to_string(Player()->GetGameLevelIndex()));
        }));
    }

    [[nodiscard]] std::shared_ptr<quarry::IPlayerModel> Player() const {
        return Game()->injectionBinder->GetInstance<quarry::IPlayerModel>();
    }
    [[nodiscard]] std::int32_t CurrentLevel() const {
        // A missing scene or level gives -1, which equals none of the levels the tests expect.
        const auto scene = Game()->injectionBinder->GetInstance<quarry::ILevelListModel>()->GetCurrentLevelSceneVO();
        return scene && scene->currentLevelVO ? scene->currentLevelVO->level : -1;
    }
    // Counts over the whole log since the fixture was built, so a second level load adds to the
    // lines of the first.
    [[nodiscard]] std::size_t ScreenMappingLines() const {
        std::size_t count = 0;
        for (const engine::LogEntry& entry : log.Entries()) {
            count += entry.message.find("Screen Mapping Not Found! with this key: ") != std::string::npos ? 1 : 0;
        }
        return count;
    }
    [[nodiscard]] std::size_t CountHeard(const std::string& line) const {
        return static_cast<std::size_t>(std::count(heard.begin(), heard.end(), line));
    }

    std::shared_ptr<quarry::LevelSignals> levelSignals;
    std::vector<toolkit::Connection> connections;
    std::vector<std::string> heard;
    std::size_t screenLinesAtClear = 0;
};

TEST_F(LevelFlowTest, LaunchLoadsLevelZeroClearsTheSplashThenOpensTheScreensAndStartsTheLevel) {
    Launch();

    EXPECT_EQ(CurrentLevel(), 0);
    const std::vector<std::string> expected{"Load at 0", "ClearLayerPanel 13", "Start at 0", "LevelStarted at 0"};
    EXPECT_EQ(heard, expected);
    // Zero lines at the clear and four at the end together prove that the screens are asked for
    // after the layer is cleared.
    EXPECT_EQ(screenLinesAtClear, 0u) << "the splash's layer is cleared first";
    EXPECT_EQ(ScreenMappingLines(), 4u) << "the three game screens and the tutorial overlay are asked for";
    EXPECT_FALSE(Game()->injectionBinder->GetInstance<quarry::IStationListModel>()->GetConfigList().empty());
}

TEST_F(LevelFlowTest, CompletionReportsTheLevelThenAdvancesResetsGoldAndClearsTheRecords) {
    Launch();
    // A balance other than zero makes the reset visible, and its digits can be searched for in the
    // stored text.
    Player()->AddSoftCurrency(50.0);
    heard.clear();

    levelSignals->Stop.Dispatch();
    levelSignals->Completed.Dispatch();

    // Both lines carry index 0 although the index is 1 afterwards, so the advance comes after
    // LevelCompleted is heard. Stop is dispatched too but has no listener here, so it leaves no
    // line.
    const std::vector<std::string> expected{"Completed at 0", "LevelCompleted at 0"};
    EXPECT_EQ(heard, expected);
    EXPECT_EQ(Player()->GetGameLevelIndex(), 1);
    EXPECT_EQ(Player()->GetSoftCurrency(), 0.0);
    EXPECT_NE(saveStore->Load(SaveLoadStrings::LEVEL_DATA)->find('1'), std::string::npos) << "written at once";
    const auto gold = saveStore->Load(SaveLoadStrings::SOFT_CURRENCY_DATA);
    ASSERT_TRUE(gold);
    EXPECT_EQ(gold->find("50"), std::string::npos) << "the pending gold text is not what is stored";
}

// One claim: advancedIndex is written to the player before the claim, loaded is the level that
// must then be current.
struct ClaimCase {
    const char* name;
    std::int32_t advancedIndex;
    std::int32_t loaded;
};

class ClaimTest : public LevelFlowTest, public testing::WithParamInterface<ClaimCase> {};

TEST_P(ClaimTest, ClaimLoadsTheNextLevelAtTheFramesEnd) {
    Launch();
    // The index is set directly instead of completing a level, so a case can also jump far beyond
    // the last level.
    Player()->SetGameLevelIndex(GetParam().advancedIndex);
    heard.clear();

    levelSignals->LevelCompleteClaimButtonClicked.Dispatch();
    EXPECT_TRUE(heard.empty()) << "nothing loads inside the claim";
    RunFrame();

    // The index in the line is the one at the time of the signal: for 9999 the line must be "Load
    // at 0", so the player is already back at 0 when Load is dispatched.
    EXPECT_EQ(CountHeard("Load at " + std::to_string(GetParam().loaded)), 1u);
    EXPECT_EQ(CurrentLevel(), GetParam().loaded);
}

// The case name becomes part of the test's name, where GoogleTest accepts letters, digits and
// underscores but no blanks.
INSTANTIATE_TEST_SUITE_P(Claims, ClaimTest,
                         testing::Values(ClaimCase{"NextLevel", 1, 1}, ClaimCase{"PastTheLastLevel", 9999, 0}),
                         [](const testing::TestParamInfo<ClaimCase>& info) { return std::string(info.param.name); });

TEST_F(LevelFlowTest, ASavedIndexNoSceneListsIsOneErrorAndLevelZeroLoads) {
    // Stored before Launch, because the player data is read during the launch's first frame.
    ASSERT_TRUE(saveStore->Save(SaveLoadStrings::LEVEL_DATA, R"({"current_game_level": 9999})"));
    Launch();

    EXPECT_TRUE(log.Contains("LEVEL_DATA_CANNOT_BE_NULL => 9999"));
    EXPECT_EQ(Player()->GetGameLevelIndex(), 0);
    EXPECT_EQ(CurrentLevel(), 0);
    EXPECT_EQ(CountHeard("Start at 0"), 1u);
}

TEST_F(LevelFlowTest, TheDKeyStopsCompletesAndClaimsTheNextLevelLoadingAtTheFramesEnd) {
    Launch();
    heard.clear();
    auto script = std::make_shared<engine::ScriptedInputSource>(engine.GetClock());
    // The key is scheduled for the frame after the current one, which is exactly the single
    // RunFrame below.
    script->At(engine.GetClock().FrameCount() + 1, engine::InputEvent::Key(engine::KeyCode::D));
    engine.GetInput().SetSource(script);

    RunFrame();

    // All six steps must fit in that one frame. The index turns from 0 to 1 between LevelCompleted
    // and Load, so the claim already loads the advanced level.
    const std::vector<std::string> expected{"Completed at 0",     "LevelCompleted at 0", "Load at 1",
                                            "ClearLayerPanel 13", "Start at 1",          "LevelStarted at 1"};
    EXPECT_EQ(heard, expected);
    EXPECT_EQ(CurrentLevel(), 1);
}

}  // namespace
