/*
 * Tests the list of timed input events that stands in for a player. Parse either accepts a JSON
 * text or logs one fault and gives nothing; MakeSource turns an accepted script into an input
 * source that an engine reads as it runs frames. The play fixture builds a small scene with one
 * camera and one button, runs a script through it and writes each frame down as a line of text, so
 * pointer, button and key can be compared frame by frame. The last test goes through the
 * application to see a bad script stop the launch.
 */
#include "app/InputScript.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/Application.hpp"
#include "app/ExitCode.hpp"
#include "engine/camera/Camera.hpp"
#include "engine/input/ScriptedInputSource.hpp"
#include "engine/log/CaptureLogSink.hpp"
#include "engine/loop/Engine.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "support/TempFolder.hpp"
#include "support/UiBuilder.hpp"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// The name becomes part of the test's name, so it must be unique and made of letters, digits and
// underscores. The fault is the start of the message after the file name and need not be all of
// it.
struct BadScriptCase {
    const char* name;
    const char* text;
    const char* fault;
};

class InputScriptRefusalTest : public testing::TestWithParam<BadScriptCase> {};

TEST_P(InputScriptRefusalTest, ABadScriptIsRefusedWithOneLine) {
    // It has to exist before Parse runs, since the refusal is read from what it captured.
    engine::CaptureLogSink log;
    EXPECT_FALSE(quarry::InputScript::Parse(GetParam().text, "play.json"));
    // One entry in all, so reading stops at the first fault and logs nothing else at a lower
    // level. The assertion also guards the access to the first entry below.
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.CountOf(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(std::string("InputScript => play.json: ") + GetParam().fault)) << log.Entries()[0].Line();
}

// Events are counted from 1 in the messages, and an order fault names the later event. Absolute
// and level-relative frames each have an order case of their own. The frames 0, 1.5 and "L-5"
// share one message, as none of them is a frame that can be read. A "screen" is a point for
// pointer events but a key for clicks, so the same member has a different fault in each.
INSTANTIATE_TEST_SUITE_P(
    Cases, InputScriptRefusalTest,
    testing::Values(
        BadScriptCase{"not_json", R"([{"frame": 1,)", "is not JSON"},
        BadScriptCase{"not_a_list", R"({"frame": 1})", "is not a list of events"},
        BadScriptCase{"entry_not_an_object", R"([3])", "event 1 is not an object"},
        BadScriptCase{"unknown_event", R"([{"frame": 1, "event": "jump"}])", "event 1 has an unknown event \"jump\""},
        BadScriptCase{"missing_event", R"([{"frame": 1}])", "event 1 needs a \"event\" text"},
        BadScriptCase{"frame_out_of_order",
                      R"([{"frame": 5, "event": "key", "key": "D"}, {"frame": 4, "event": "key", "key": "D"}])",
                      "event 2 is at frame 4, before frame 5 of the event before it"},
        BadScriptCase{"level_frames_out_of_order",
                      R"([{"frame": "L+5", "event": "key", "key": "D"}, {"frame": "L+4", "event": "key", "key": "D"}])",
                      "event 2 is at frame L+4, before frame L+5 of the event before it"},
        BadScriptCase{"frame_before_level_start", R"([{"frame": "L-5", "event": "key", "key": "D"}])",
                      "event 1 needs a \"frame\""},
        BadScriptCase{"frame_zero", R"([{"frame": 0, "event": "key", "key": "D"}])", "event 1 needs a \"frame\""},
        BadScriptCase{"frame_not_whole", R"([{"frame": 1.5, "event": "key", "key": "D"}])",
                      "event 1 needs a \"frame\""},
        BadScriptCase{"missing_point", R"([{"frame": 1, "event": "press"}])", "event 1 needs one point"},
        BadScriptCase{"two_points", R"([{"frame": 1, "event": "move", "screen": [1, 2], "ground": [1, 2]}])",
                      "event 1 needs one point"},
        BadScriptCase{"point_of_three_numbers", R"([{"frame": 1, "event": "release", "ground": [1, 2, 3]}])",
                      "event 1 has a \"ground\" point that is not two numbers"},
        BadScriptCase{"click_without_control", R"([{"frame": 1, "event": "click"}])",
                      "event 1 needs a \"control\" text"},
        BadScriptCase{"click_on_a_screen_without_key",
                      R"([{"frame": 1, "event": "click", "screen": [1, 2], "control": "Play"}])",
                      "event 1 has a \"screen\" that is not a screen's key"},
        BadScriptCase{"click_on_a_panel_without_node",
                      R"([{"frame": 1, "event": "click", "node": [1.5, 2], "control": "GoldButton"}])",
                      "event 1 has a \"node\" that is not two whole numbers"},
        BadScriptCase{"click_on_a_screen_and_a_panel",
                      R"([{"frame": 1, "event": "click", "screen": "Menu", "node": [1, 2], "control": "Play"}])",
                      "event 1 names both a \"screen\" and a \"node\""},
        BadScriptCase{"unknown_key", R"([{"frame": 1, "event": "key", "key": "F13"}])",
                      "event 1 has an unknown key \"F13\""},
        BadScriptCase{"unknown_member", R"([{"frame": 1, "event": "key", "key": "D", "hold": 3}])",
                      "event 1 has an unknown member \"hold\""}),
    [](const testing::TestParamInfo<BadScriptCase>& info) { return std::string(info.param.name); });

/// A main camera looking straight down on the ground and a "UI/Menu/Play" button (200..400 x 300..400 pixels).
class InputScriptPlayTest : public testing::Test {
public:
    InputScriptPlayTest() {
        auto cameraObject = engine.GetScene().CreateGameObject("Main Camera");
        cameraObject->GetTransform().SetLocalPosition({0, 10, 0});
        // A pitch of 90 degrees points the camera straight down, so the ground's x and z map to
        // the screen's x and y without any slant.
        cameraObject->GetTransform().SetLocalEulerAngles({90, 0, 0});
        camera = cameraObject->AddComponent<engine::Camera>();
        // Half the visible height in units: 1920 / 2 = 960 pixels for 8 units give 120 pixels a
        // unit, which the expected ground points rest on.
        camera->SetOrthographicSize(8);
        menu = ui.Add("Menu", {{0, 0}, {1080, 1920}});
        // The button is a child of the menu, so it can be found by its full path or by its name
        // below the menu. The middle of its rectangle, (300, 350), is where scripted clicks land.
        const auto play = ui.Add<engine::Image, engine::Button>(*menu, "Play", {{200, 300}, {400, 400}});
        (void)play->GetComponent<engine::Button>()->OnClick().Connect([this] { clicks.push_back(Frame()); });
    }

    std::int64_t Frame() { return engine.GetClock().FrameCount(); }

    /// The frame the level starts in, as the game would report it; nothing while it has not started.
    std::optional<std::int64_t> levelStartFrame;

    /// Plays the script for `frames` frames and writes down each frame's pointer, button and keys.
    /// `levelStartsIn` is the frame at whose end the level reports its start (after that frame's input).
    std::vector<std::string> Play(const char* text, int frames, std::optional<std::int64_t> levelStartsIn = {}) {
        const auto script = quarry::InputScript::Parse(text, "play.json");
        EXPECT_TRUE(script);
        // The source is set before the first frame so that events at frame 1 are not missed. The
        // level start is passed as a function because it becomes known only while the frames run.
        // The two lookups find a panel by screen key or by node, and give null for whatever is not
        // open.
        engine.GetInput().SetSource(
            script->MakeSource(engine, [this] { return levelStartFrame; },
                               {[this](std::string_view key) { return key == "Menu" ? menu.get() : nullptr; },
                                [this](quarry::Vector2Int node) {
                                    // One node, (2, 3), stands for an open panel and leads to the
                                    // same menu, so both ways of naming a control reach the same
                                    // button.
                                    return node == quarry::Vector2Int{2, 3} ? menu.get() : nullptr;
                                }}));
        std::vector<std::string> seen;
        for (int i = 0; i < frames; ++i) {
            // The first call makes frame 1, so entry i of the result belongs to frame i + 1.
            engine.RunFrame(1.0f / 60);
            const engine::Input& input = engine.GetInput();
            // The cast cuts the position to whole pixels, which keeps the expected texts short.
            // Before the first pointer event it reads "0,0".
            std::string line = std::to_string(static_cast<int>(input.PointerPosition().x)) + "," +
                               std::to_string(static_cast<int>(input.PointerPosition().y));
            // These are edges and not held states: each word appears only in the frame in which
            // the change happens.
            line += input.PrimaryButtonWentDown() ? " down" : "";
            line += input.PrimaryButtonWentUp() ? " up" : "";
            line += input.KeyWentDown(engine::KeyCode::D) ? " D" : "";
            seen.push_back(line);
            // Checked after the frame has run, so the source learns of the start with the next
            // frame at the earliest. An empty optional equals no frame number, so without the
            // argument the level never starts.
            if (levelStartsIn == Frame()) {
                levelStartFrame = Frame();
            }
        }
        return seen;
    }

    // Declared before the builder, which is constructed from it; members are built in this order
    // and destroyed in reverse.
    engine::Engine engine;
    testing_support::UiBuilder ui{engine};
    std::shared_ptr<engine::Camera> camera;
    /// The one open screen, of key "Menu".
    std::shared_ptr<engine::GameObject> menu;
    // The number of the frame in which each click of the Play button was reported.
    std::vector<std::int64_t> clicks;
};

TEST_F(InputScriptPlayTest, EveryKindOfEventHappensInItsFrame) {
    // Straight down, +x is right on screen and +z up; 8 units to the top edge make 120 pixels a unit.
    const auto seen = Play(R"([
        {"frame": 1, "event": "press", "screen": [100, 200]},
        {"frame": 2, "event": "move", "ground": [1, 2]},
        {"frame": 3, "event": "release", "ground": [-1, 0.5]},
        {"frame": 3, "event": "key", "key": "D"},
        {"frame": 5, "event": "click", "control": "UI/Menu/Play"}
    ])",
                           6);
    // Two events can share a frame, as the release and the key do in frame 3. A frame without
    // events keeps the pointer where it was, and the click takes two frames: down in 5, up in 6.
    EXPECT_THAT(seen,
                ElementsAre("100,200 down", "660,1200", "420,1020 up D", "420,1020", "300,350 down", "300,350 up"));
    // The button reports its click on release, one frame after the event's own frame.
    EXPECT_THAT(clicks, ElementsAre(6));
}

TEST_F(InputScriptPlayTest, AControlIsClickedByItsScreensKeyOrItsPanelsNodeAndItsName) {
    engine::CaptureLogSink log;
    // Frames 3 and 4 name an unknown screen and an unknown control in a known screen. Frame 3 is
    // also where the click of frame 2 releases, so a skipped event must not disturb a click under
    // way.
    const auto seen = Play(R"([
        {"frame": 2, "event": "click", "screen": "Menu", "control": "Play"},
        {"frame": 3, "event": "click", "screen": "Shop", "control": "Buy"},
        {"frame": 4, "event": "click", "screen": "Menu", "control": "Quit"},
        {"frame": 5, "event": "click", "node": [2, 3], "control": "Play"},
        {"frame": 7, "event": "click", "node": [4, 4], "control": "Play"}
    ])",
                           7);

    EXPECT_THAT(seen,
                ElementsAre("0,0", "300,350 down", "300,350 up", "300,350", "300,350 down", "300,350 up", "300,350"));
    // One frame after each of the two clicks that found their button, at 2 and 5; the three
    // skipped ones add none.
    EXPECT_THAT(clicks, ElementsAre(3, 6));
    // The warning names the control by its node and its name, while the ones for screens use the
    // key and the name.
    EXPECT_TRUE(log.HasLine(engine::LogLevel::Warning,
                            "InputScript => control \"(4, 4): Play\" not shown at frame 7; the event is skipped"));
    EXPECT_TRUE(log.HasLine(engine::LogLevel::Warning,
                            "InputScript => control \"Shop: Buy\" not shown at frame 3; the event is skipped"));
    EXPECT_TRUE(log.HasLine(engine::LogLevel::Warning,
                            "InputScript => control \"Menu: Quit\" not shown at frame 4; the event is skipped"));
}

TEST_F(InputScriptPlayTest, EventsFromTheLevelStartJoinTheAbsoluteOnesInFrameOrder) {
    // "L+2" stands before frame 4 in the list and is still accepted: order is required within each
    // way of counting, not between the two.
    const char* script = R"([
        {"frame": "L+0", "event": "key", "key": "D"},
        {"frame": "L+2", "event": "release", "screen": [10, 10]},
        {"frame": 4, "event": "press", "screen": [10, 10]},
        {"frame": 6, "event": "key", "key": "D"}
    ])";
    // The start comes after frame 3's input, so its own event comes with frame 4's.
    EXPECT_THAT(Play(script, 6, 3), ElementsAre("0,0", "0,0", "0,0", "10,10 down D", "10,10 up", "10,10 D"));
}

TEST_F(InputScriptPlayTest, EventsFromALevelStartThatNeverComesNeverPlay) {
    const auto script = quarry::InputScript::Parse(R"([{"frame": 1, "event": "key", "key": "D"},
                                                       {"frame": "L+0", "event": "key", "key": "D"}])",
                                                   "play.json");
    ASSERT_TRUE(script);
    EXPECT_TRUE(script->HasEventsFromLevelStart());
    // The start function keeps giving nothing in this test, as no code here sets the frame. The
    // lookups are left out, since the script has no click.
    const auto source = script->MakeSource(engine, [this] { return levelStartFrame; });
    engine.GetInput().SetSource(source);
    for (int i = 0; i < 5; ++i) {
        engine.RunFrame(1.0f / 60);
    }
    // The event at frame 1 is long past, but the one waiting for a level start keeps the source
    // from counting as finished.
    EXPECT_FALSE(source->HasEnded());
}

TEST_F(InputScriptPlayTest, EventsThatFindNothingAreSkippedWithAWarning) {
    engine::CaptureLogSink log;
    // Without an enabled camera a ground point cannot be turned into a pixel, while events that
    // need no camera still work.
    camera->SetEnabled(false);
    const auto seen = Play(R"([
        {"frame": 1, "event": "press", "ground": [1, 2]},
        {"frame": 2, "event": "click", "control": "UI/Menu/Quit"},
        {"frame": 3, "event": "key", "key": "D"}
    ])",
                           3);

    // The skipped press moves no pointer and pushes no button, and the key in frame 3 still
    // arrives: one failed event does not stop the script.
    EXPECT_THAT(seen, ElementsAre("0,0", "0,0", "0,0 D"));
    EXPECT_TRUE(log.HasLine(engine::LogLevel::Warning,
                            "InputScript => frame 1: no main camera sees the ground point; the event is skipped"));
    EXPECT_TRUE(log.HasLine(engine::LogLevel::Warning,
                            "InputScript => control \"UI/Menu/Quit\" not shown at frame 2; the event is skipped"));
}

TEST(InputScriptRunTest, AMalformedScriptEndsTheRunWithCodeTwoBeforeAnythingRuns) {
    // This test runs the application inside the test process and not as a child, so the log can be
    // captured directly.
    support::TempFolder folder;
    const std::filesystem::path scriptPath = folder.Path() / "play.json";
    std::ofstream(scriptPath) << R"([{"frame": 1, "event": "tap"}])";
    quarry::LaunchOptions options;
    options.headless = true;
    // Should the script be accepted after all, the run has an end at frame 1.
    options.frames = quarry::FrameReference::Absolute(1);
    options.dataDir = folder.Path() / "data";
    options.script = scriptPath;

    engine::CaptureLogSink log;
    EXPECT_EQ(quarry::Application(options).Run(), quarry::kExitBadCommandLine);
    // No data folder may appear, which shows that the refusal comes before the game sets up its
    // storage.
    EXPECT_FALSE(std::filesystem::exists(options.dataDir));
    // The refusal is the one thing logged, without a second message from the application.
    EXPECT_EQ(log.Entries().size(), 1u);
}

}  // namespace
