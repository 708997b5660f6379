/*
 * Drives an engine frame by frame from a scripted event source and checks what Input shows in each
 * frame. A test places events by frame number, the first RunFrame being frame 1, then runs the
 * frames and reads Input after each one. The rule behind most expectations is that a frame shows
 * at most one change of the button: an event that would hide an earlier change waits for the next
 * frame, and the events behind it wait too. A button whose release can no longer arrive goes up as
 * cancelled.
 */
#include "engine/input/Input.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/ScriptedInputSource.hpp"
#include "engine/loop/Engine.hpp"

using testing::ElementsAreArray;

namespace {

using engine::InputEvent;
using engine::KeyCode;
using engine::ScriptedInputSource;

class InputTest : public testing::Test {
public:
    // Members are initialised before this body runs, so the source already exists when it is
    // handed to the engine.
    InputTest() { engine.GetInput().SetSource(source); }

    /// Runs the frames and writes down the button as each frame saw it: "v" went down, "h" held, "^" went up,
    /// "x" the release was cancelled.
    std::vector<std::string> RunButtonFrames(int frames) {
        std::vector<std::string> seen;
        for (int frame = 0; frame < frames; ++frame) {
            engine.RunFrame(1.0f / 60);
            const engine::Input& input = engine.GetInput();
            // The letters are joined in a fixed order, so a press frame reads "vh" and a cancelled
            // release "^x". An empty string means that nothing happened and the button is up.
            std::string state;
            state += input.PrimaryButtonWentDown() ? "v" : "";
            state += input.IsPrimaryButtonHeld() ? "h" : "";
            state += input.PrimaryButtonWentUp() ? "^" : "";
            state += input.WasReleaseCancelled() ? "x" : "";
            seen.push_back(state);
        }
        return seen;
    }

    engine::Engine engine;
    // Takes the engine's clock, so it must stay declared after the engine.
    std::shared_ptr<ScriptedInputSource> source = std::make_shared<ScriptedInputSource>(engine.GetClock());
};

struct ButtonCase {
    const char* name;
    std::function<void(ScriptedInputSource&)> script;
    std::vector<std::string> frames;
};

class InputButtonFramesTest : public InputTest, public testing::WithParamInterface<ButtonCase> {};

TEST_P(InputButtonFramesTest, EveryPressAndReleaseIsSeenOnceAndNoneSticks) {
    // The script is filled in before the first frame runs.
    GetParam().script(*source);
    // The number of expected strings is also the number of frames to run, so a case adds trailing
    // empty strings to prove that nothing follows.
    EXPECT_THAT(RunButtonFrames(static_cast<int>(GetParam().frames.size())), ElementsAreArray(GetParam().frames));
}

INSTANTIATE_TEST_SUITE_P(Cases, InputButtonFramesTest,
                         testing::Values(ButtonCase{"press_and_release_in_one_frame",
                                                    [](ScriptedInputSource& s) {
                                                        s.At(2, InputEvent::Press({10, 20}));
                                                        // Same frame as the press. Frame 2 shows "vh" and
                                                        // the release comes out in frame 3, so a quick click
                                                        // is not lost.
                                                        s.At(2, InputEvent::Release({10, 20}));
                                                    },
                                                    {"", "vh", "^", ""}},
                                         ButtonCase{"held_over_three_frames",
                                                    [](ScriptedInputSource& s) {
                                                        s.At(1, InputEvent::Press({10, 20}));
                                                        s.At(4, InputEvent::Release({10, 20}));
                                                    },
                                                    {"vh", "h", "h", "^", ""}},
                                         ButtonCase{"release_and_new_press_in_one_frame",
                                                    [](ScriptedInputSource& s) {
                                                        s.At(1, InputEvent::Press({1, 1}));
                                                        s.At(2, InputEvent::Release({1, 1}));
                                                        // The delay is passed on: frame 2 shows only the
                                                        // release, this press moves to frame 3, and the
                                                        // release scripted for frame 3 moves to frame 4.
                                                        s.At(2, InputEvent::Press({2, 2}));
                                                        s.At(3, InputEvent::Release({2, 2}));
                                                    },
                                                    {"vh", "^", "vh", "^", ""}},
                                         ButtonCase{"focus_lost_while_held",
                                                    [](ScriptedInputSource& s) {
                                                        s.At(1, InputEvent::Press({10, 20}));
                                                        s.At(3, InputEvent::LoseFocus());
                                                        // Keeps the script unfinished after the focus loss.
                                                        // A script that ends with the button held cancels
                                                        // the release as well, so without this event the
                                                        // case could pass for the wrong reason.
                                                        s.At(5, InputEvent::Move({0, 0}));
                                                    },
                                                    {"vh", "h", "^x", "", ""}},
                                         ButtonCase{"focus_lost_in_the_frame_of_the_press",
                                                    [](ScriptedInputSource& s) {
                                                        s.At(1, InputEvent::Press({10, 20}));
                                                        // Waits like a release would: frame 1 still shows
                                                        // the press, and the cancelled release follows in
                                                        // frame 2.
                                                        s.At(1, InputEvent::LoseFocus());
                                                        // Lies beyond the three frames that are run. It is
                                                        // there so that the script has not ended while they
                                                        // run.
                                                        s.At(5, InputEvent::Move({0, 0}));
                                                    },
                                                    {"vh", "^x", ""}},
                                         ButtonCase{"source_ends_while_held",
                                                    [](ScriptedInputSource& s) {
                                                        // The last event of the script. With no release left
                                                        // to come, the button goes up as cancelled in frame
                                                        // 3 instead of staying held for good.
                                                        s.At(2, InputEvent::Press({10, 20}));
                                                    },
                                                    {"", "vh", "^x", ""}},
                                         ButtonCase{"release_without_press",
                                                    [](ScriptedInputSource& s) {
                                                        // The button was not down, so there is no change to
                                                        // report, not even a cancelled one.
                                                        s.At(1, InputEvent::Release({10, 20}));
                                                    },
                                                    {"", ""}}),
                         [](const testing::TestParamInfo<ButtonCase>& info) { return std::string(info.param.name); });

TEST_F(InputTest, ThePointerIsWhereTheFramesEventsLeftIt) {
    source->At(1, InputEvent::Move({5, 6}));
    source->At(2, InputEvent::Press({10, 20}));
    // Comes before the release, so it still counts in frame 2 and sets the position seen there.
    source->At(2, InputEvent::Move({11, 21}));
    source->At(2, InputEvent::Release({30, 40}));
    source->At(2, InputEvent::Move({31, 41}));
    std::vector<engine::Vector2> positions;
    // The script has nothing for frame 3. What that frame shows comes from the events held back in
    // frame 2, where the final move overrides the position of the release.
    for (int frame = 0; frame < 3; ++frame) {
        engine.RunFrame(1.0f / 60);
        positions.push_back(engine.GetInput().PointerPosition());
    }
    // The release waits for the next frame, and so does the move after it.
    EXPECT_THAT(positions, ElementsAreArray<engine::Vector2>({{5, 6}, {11, 21}, {31, 41}}));
}

TEST_F(InputTest, AKeyDownIsSeenInItsFrameOnlyAndTwoPressesInTwoFrames) {
    source->At(2, InputEvent::Key(KeyCode::D));
    source->At(4, InputEvent::Key(KeyCode::Escape));
    // A second press of the same key in one frame cannot be shown beside the first, so it appears
    // in frame 5.
    source->At(4, InputEvent::Key(KeyCode::Escape));
    std::vector<std::string> seen;
    for (int frame = 0; frame < 6; ++frame) {
        engine.RunFrame(1.0f / 60);
        const engine::Input& input = engine.GetInput();
        // The first part is made a std::string because two C string pointers cannot be joined with
        // a plus sign.
        seen.push_back(std::string(input.KeyWentDown(KeyCode::D) ? "D" : "") +
                       (input.KeyWentDown(KeyCode::Escape) ? "Esc" : ""));
    }
    EXPECT_THAT(seen, ElementsAreArray({"", "D", "", "Esc", "Esc", ""}));
}

TEST_F(InputTest, ReplacingTheSourceReleasesAButtonItLeftHeld) {
    source->At(1, InputEvent::Press({1, 1}));
    source->At(1, InputEvent::Release({1, 1}));
    engine.RunFrame(1.0f / 60);
    // The release is already scripted but waiting, which is the state that the change of source
    // has to deal with.
    ASSERT_TRUE(engine.GetInput().IsPrimaryButtonHeld());

    // The new source has no events. The waiting release does not come through as a normal one: the
    // next frame reports it as cancelled.
    engine.GetInput().SetSource(std::make_shared<ScriptedInputSource>(engine.GetClock()));
    engine.RunFrame(1.0f / 60);

    EXPECT_TRUE(engine.GetInput().PrimaryButtonWentUp());
    EXPECT_TRUE(engine.GetInput().WasReleaseCancelled());
}

TEST(KeyCodeTest, NamesOfKeys) {
    struct NameCase {
        const char* name;
        std::optional<KeyCode> key;
    };
    // A letter is accepted in either case, as "D" and "d" show, while a longer name must match
    // exactly: "Escape" is a key and "escape" is not. Names without a key give an empty optional.
    const NameCase cases[] = {{"D", KeyCode::D},           {"d", KeyCode::D},         {"7", KeyCode::Digit7},
                              {"Escape", KeyCode::Escape}, {"Space", KeyCode::Space}, {"Enter", KeyCode::Enter},
                              {"escape", std::nullopt},    {"", std::nullopt},        {"F1", std::nullopt},
                              {"?", std::nullopt}};
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(engine::KeyCodeFromName(c.name), c.key);
    }
}

}  // namespace
