/*
 * Runs the debug console's level options against a launched game and compares the level signals
 * they send. Launch loads the scene with the console on or off, hooks listeners to three level
 * signals and then runs the launch to its end. The listeners append names to one shared list, so
 * tests can compare both the content and the order of what was sent.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/debug/DebugConsole.hpp"
#include "model/signals/LevelSignals.hpp"
#include "startup/StartupFixture.hpp"
#include "startup/debug/DebugOptionsModel.hpp"
#include "toolkit/Connection.hpp"

namespace {

using Signals = std::vector<std::string>;

struct OptionCase {
    std::string option;
    Signals dispatched;
};

const std::vector<OptionCase> kOptions{
    {"StopLevel", {"Stop"}},
    {"CompleteLevel", {"Stop", "Completed", "LevelCompleteClaimButtonClicked"}},
};

/// The launch run with the console on or off, and the level signals as their own listeners hear them.
class DebugOptionsTest : public startup_test::StartupFixture {
protected:
    // The listeners need the game context, so they come after LoadScene; they come before
    // RunUntilLaunched so that signals sent during the launch are recorded too.
    void Launch(bool isConsoleEnabled) {
        LoadScene(Sources(isConsoleEnabled));
        const auto level = Game()->_levelSignals;
        connections = {level->Stop.AddListener([this] { heard.push_back("Stop"); }),
                       level->Completed.AddListener([this] { heard.push_back("Completed"); }),
                       level->LevelCompleteClaimButtonClicked.AddListener(
                           [this] { heard.push_back("LevelCompleteClaimButtonClicked"); })};
        RunUntilLaunched();
    }
    // The listeners capture this, so they are cut before the heard list and the base fixture are
    // destroyed.
    ~DebugOptionsTest() override {
        for (toolkit::Connection& connection : connections) {
            connection.Disconnect();
        }
    }

    std::vector<toolkit::Connection> connections;
    Signals heard;
};

}  // namespace

TEST_F(DebugOptionsTest, DisabledConsoleGetsNoOptions) {
    Launch(false);

    EXPECT_TRUE(console->Options().empty());
    EXPECT_FALSE(console->Run("StopLevel"));
    EXPECT_TRUE(heard.empty());
}

TEST_F(DebugOptionsTest, EnabledConsoleListsBothOptionsUnderTheirCategories) {
    Launch(true);

    const std::vector<engine::DebugConsole::Entry> options = console->Options();
    // An assertion that stops the test, because the indexing below would read past the end of a
    // shorter list.
    ASSERT_EQ(options.size(), 2u);
    EXPECT_EQ(options[0].category, "Level Stopper");
    EXPECT_EQ(options[0].name, "StopLevel");
    EXPECT_EQ(options[1].category, "Level Changer");
    EXPECT_EQ(options[1].name, "CompleteLevel");
}

TEST_F(DebugOptionsTest, OptionRunByNameDispatchesItsLevelSignalsInOrder) {
    Launch(true);
    for (const OptionCase& c : kOptions) {
        SCOPED_TRACE(c.option);
        // Drops signals left from the launch or the previous option, so the comparison covers this
        // run alone.
        heard.clear();

        EXPECT_TRUE(console->Run(c.option));

        EXPECT_EQ(heard, c.dispatched);
    }
    EXPECT_EQ(ErrorCount(), 0u) << ErrorLines();
}
