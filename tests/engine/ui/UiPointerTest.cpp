/*
 * Drives buttons through scripted pointer input and checks clicks, button states and the tints
 * shown on their graphics. The fixture builds a small menu with two buttons, hands the engine a
 * scripted input source and records click names in order. Tests place events on numbered frames,
 * run those frames, then compare. Since events are tied to frames, a script must be filled before
 * its frames are run.
 */
#include "engine/ui/UiPointer.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/ScriptedInputSource.hpp"
#include "engine/loop/Engine.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "support/UiBuilder.hpp"

using testing::ElementsAreArray;

namespace {

using engine::ButtonState;
using engine::Color;
using engine::InputEvent;
using engine::Vector2;

constexpr float kFrame = 1.0f / 60;
constexpr Vector2 kOnPlay{150, 150};
constexpr Vector2 kOnQuit{450, 150};
// Outside the menu but within the 1080 x 1920 display.
constexpr Vector2 kOnNothing{900, 1800};

/// A "Menu" panel (a canvas group) with two buttons side by side: Play (100..300 x 100..200, an image with a
/// caption) and Quit (400..600 x 100..200), fed by a script; every click is written down by name.
class UiPointerTest : public testing::Test {
public:
    UiPointerTest() {
        // The engine and the fixture share the script, so events added later by a test still reach
        // the input.
        engine.GetInput().SetSource(script);
        auto& menu = *ui.Add<engine::CanvasGroup>("Menu", {{0, 0}, {700, 300}});
        // Without this the panel itself would catch the pointer, and its empty space would count
        // as a control.
        menu.GetComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
        play = AddButton(menu, "Play", {{100, 100}, {300, 200}});
        caption =
            ui.Add<engine::Text>(play->GetGameObject(), "Caption", {{20, 20}, {180, 80}})->GetComponent<engine::Text>();
        quit = AddButton(menu, "Quit", {{400, 100}, {600, 200}});
    }

    std::shared_ptr<engine::Button> AddButton(engine::GameObject& parent, const std::string& name, engine::Rect rect) {
        const auto button = ui.Add<engine::Image, engine::Button>(parent, name, rect)->GetComponent<engine::Button>();
        (void)button->OnClick().Connect([this, name] { clicks.push_back(name); });
        return button;
    }

    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) {
            engine.RunFrame(kFrame);
        }
    }

    engine::GameObject& Menu() { return *ui.canvas->FindChild("Menu"); }

    // Declared first because the builder and the script below are constructed from it.
    engine::Engine engine;
    testing_support::UiBuilder ui{engine};
    std::shared_ptr<engine::ScriptedInputSource> script =
        std::make_shared<engine::ScriptedInputSource>(engine.GetClock());
    // Filled in by the constructor body, once the engine, the builder and the script exist.
    std::shared_ptr<engine::Button> play;
    std::shared_ptr<engine::Text> caption;
    std::shared_ptr<engine::Button> quit;
    std::vector<std::string> clicks;
};

struct ClickCase {
    const char* name;
    // Runs before the first frame: it sets up the buttons and fills the script.
    std::function<void(UiPointerTest&)> play;
    // Names in click order; an empty list means that no button may be clicked.
    std::vector<std::string> clicks;
};

class UiPointerClickTest : public UiPointerTest, public testing::WithParamInterface<ClickCase> {};

TEST_P(UiPointerClickTest, APressAndReleaseOnTheSameButtonClicksIt) {
    GetParam().play(*this);
    // The scripts end by frame 5, so 8 frames play them out and leave a few for a click that comes
    // late or twice.
    RunFrames(8);
    EXPECT_THAT(clicks, ElementsAreArray(GetParam().clicks));
}

// Presses on frame 2, so a case must put its later events on frame 2 or after.
void PressAt(UiPointerTest& t, Vector2 at) {
    t.script->At(2, InputEvent::Press(at));
}

// Each name ends up in a test name and so uses only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, UiPointerClickTest,
                         testing::Values(ClickCase{"press_and_release",
                                                   [](UiPointerTest& t) {
                                                       PressAt(t, kOnPlay);
                                                       t.script->At(4, InputEvent::Release(kOnPlay));
                                                   },
                                                   {"Play"}},
                                         ClickCase{"press_and_release_in_one_frame",
                                                   [](UiPointerTest& t) {
                                                       PressAt(t, kOnPlay);
                                                       // Press and release fall in the same frame, so the
                                                       // click has to come from the events themselves;
                                                       // comparing the held state between frames would miss
                                                       // it.
                                                       t.script->At(2, InputEvent::Release(kOnPlay));
                                                   },
                                                   {"Play"}},
                                         ClickCase{"on_the_caption_of_the_button",
                                                   [](UiPointerTest& t) {
                                                       // The centre of Play, where its caption lies. The
                                                       // caption is a child graphic, and a press on it must
                                                       // still count for the button.
                                                       PressAt(t, {200, 150});
                                                       t.script->At(3, InputEvent::Release({200, 150}));
                                                   },
                                                   {"Play"}},
                                         ClickCase{"dragged_out_and_back",
                                                   [](UiPointerTest& t) {
                                                       PressAt(t, kOnPlay);
                                                       // Leaving the button while holding does not cancel
                                                       // the press; what counts is where the release
                                                       // happens.
                                                       t.script->At(3, InputEvent::Move(kOnNothing));
                                                       t.script->At(4, InputEvent::Move(kOnPlay));
                                                       t.script->At(5, InputEvent::Release(kOnPlay));
                                                   },
                                                   {"Play"}},
                                         ClickCase{"released_on_another_button",
                                                   [](UiPointerTest& t) {
                                                       PressAt(t, kOnPlay);
                                                       // Neither button may click: Play got no release and
                                                       // Quit got no press.
                                                       t.script->At(4, InputEvent::Release(kOnQuit));
                                                   },
                                                   {}},
                                         ClickCase{"pressed_elsewhere_released_on_it",
                                                   [](UiPointerTest& t) {
                                                       // A release alone is not a click, even right on the
                                                       // button.
                                                       PressAt(t, kOnNothing);
                                                       t.script->At(4, InputEvent::Release(kOnPlay));
                                                   },
                                                   {}},
                                         ClickCase{"not_interactable",
                                                   [](UiPointerTest& t) {
                                                       // Set before the press, so the button is blocked for
                                                       // the whole gesture.
                                                       t.play->SetInteractable(false);
                                                       PressAt(t, kOnPlay);
                                                       t.script->At(3, InputEvent::Release(kOnPlay));
                                                   },
                                                   {}},
                                         ClickCase{"group_not_interactable",
                                                   [](UiPointerTest& t) {
                                                       // The button itself stays interactable here; the
                                                       // group above is what blocks it.
                                                       t.Menu().GetComponent<engine::CanvasGroup>()->SetInteractable(
                                                           false);
                                                       PressAt(t, kOnPlay);
                                                       t.script->At(3, InputEvent::Release(kOnPlay));
                                                   },
                                                   {}},
                                         ClickCase{"focus_lost_while_pressed",
                                                   [](UiPointerTest& t) {
                                                       PressAt(t, kOnPlay);
                                                       // Losing focus drops the press, so the release that
                                                       // follows on the same button finds nothing to
                                                       // complete.
                                                       t.script->At(3, InputEvent::LoseFocus());
                                                       t.script->At(4, InputEvent::Release(kOnPlay));
                                                   },
                                                   {}},
                                         ClickCase{"covered_by_a_blocking_group",
                                                   [](UiPointerTest& t) {
                                                       // Covers the whole display and is added after the
                                                       // menu, so it lies on top. Unlike the menu it keeps
                                                       // its default raycast blocking, and it stops the
                                                       // pointer although it has no graphic.
                                                       t.ui.Add<engine::CanvasGroup>("Blocker", {{0, 0}, {1080, 1920}});
                                                       PressAt(t, kOnPlay);
                                                       t.script->At(3, InputEvent::Release(kOnPlay));
                                                   },
                                                   {}},
                                         ClickCase{"destroyed_while_pressed",
                                                   [](UiPointerTest& t) {
                                                       PressAt(t, kOnPlay);
                                                       // A scripted frame can also run a function. This one
                                                       // destroys the button between press and release, so
                                                       // the release must cope with a pressed button that
                                                       // is gone.
                                                       t.script->At(3, [&t](std::vector<InputEvent>&) {
                                                           t.engine.GetScene().Destroy(t.play->GetGameObject());
                                                       });
                                                       t.script->At(4, InputEvent::Release(kOnPlay));
                                                   },
                                                   {}},
                                         ClickCase{"two_clicks",
                                                   [](UiPointerTest& t) {
                                                       PressAt(t, kOnPlay);
                                                       t.script->At(3, InputEvent::Release(kOnPlay));
                                                       // The second gesture starts one frame after the
                                                       // first ended, so no state of the first press may
                                                       // linger.
                                                       t.script->At(4, InputEvent::Press(kOnQuit));
                                                       t.script->At(5, InputEvent::Release(kOnQuit));
                                                   },
                                                   {"Play", "Quit"}}),
                         [](const testing::TestParamInfo<ClickCase>& info) { return std::string(info.param.name); });

TEST_F(UiPointerTest, TheInputTellsWhetherThePointerIsOverAControl) {
    script->At(1, InputEvent::Move(kOnPlay));
    // Inside the menu panel but beside both buttons, so the answer must be false again.
    script->At(2, InputEvent::Move({50, 50}));
    std::vector<bool> over;
    for (int frame = 0; frame < 2; ++frame) {
        engine.RunFrame(kFrame);
        // Read after each frame, as the answer reflects the events of the frame just run.
        over.push_back(engine.GetInput().IsPointerOverUiControl());
    }
    EXPECT_THAT(over, ElementsAreArray({true, false}));
}

TEST_F(UiPointerTest, TheButtonsStateFollowsThePointerAndTheGroupsAbove) {
    script->At(2, InputEvent::Move(kOnPlay));
    script->At(3, InputEvent::Press(kOnPlay));
    script->At(4, InputEvent::Move(kOnNothing));
    script->At(5, InputEvent::Release(kOnNothing));
    script->At(6, InputEvent::Press(kOnNothing));
    script->At(7, InputEvent::Release(kOnNothing));
    script->At(20, InputEvent::Move(kOnNothing));
    // One entry per frame, run just before it: the first seven leave the button to the script,
    // then entry 8 blocks the group, entry 9 frees it and entry 10 blocks the button itself.
    const std::vector<std::function<void()>> changesBeforeFrame{
        [] {},
        [] {},
        [] {},
        [] {},
        [] {},
        [] {},
        [] {},
        [&] { Menu().GetComponent<engine::CanvasGroup>()->SetInteractable(false); },
        [&] { Menu().GetComponent<engine::CanvasGroup>()->SetInteractable(true); },
        [&] { play->SetInteractable(false); }};
    std::vector<ButtonState> states;
    for (const auto& change : changesBeforeFrame) {
        change();
        RunFrames(1);
        states.push_back(play->State());
    }

    // Frame by frame: the pointer arrives at 2, presses at 3 and is dragged off at 4, which keeps
    // Pressed. The release elsewhere at 5 leaves the button Selected, and the press on nothing at
    // 6 clears that. Frames 8 to 10 follow the changes to the group and the button.
    EXPECT_THAT(states,
                ElementsAreArray({ButtonState::Normal, ButtonState::Highlighted, ButtonState::Pressed,
                                  ButtonState::Pressed, ButtonState::Selected, ButtonState::Normal, ButtonState::Normal,
                                  ButtonState::Disabled, ButtonState::Normal, ButtonState::Disabled}));
}

// Alpha is compared like the other channels, since tints fade it too.
void ExpectColorNear(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f);
    EXPECT_NEAR(actual.g, expected.g, 1e-5f);
    EXPECT_NEAR(actual.b, expected.b, 1e-5f);
    EXPECT_NEAR(actual.a, expected.a, 1e-5f);
}

TEST_F(UiPointerTest, EveryGraphicUnderTheButtonCrossFadesInUnscaledTimeAlphaIncluded) {
    engine::ButtonTints tints;
    // Differs from white by another amount in red and green and not at all in blue, and has an
    // alpha of 0, so a channel that was skipped or mixed up would show.
    tints.highlighted = {0.5f, 0.0f, 1.0f, 0.0f};
    play->SetTints(tints);
    play->SetFadeDuration(0.1f);
    // Game time stands still, so the fade can advance only on unscaled time.
    engine.GetClock().SetTimeScale(0.0f);
    const auto image = play->GetGameObject().GetComponent<engine::Image>();

    script->At(1, InputEvent::Move(kOnPlay));
    RunFrames(1);
    // The frame that notices the pointer starts the fade but does not advance it, so the tint is
    // still white.
    ExpectColorNear(image->CurrentTint(), Color::White());
    RunFrames(3);  // 0.05 s of the 0.1 s fade

    // Midway between white and the highlight: red (1 + 0.5) / 2 = 0.75, green 0.5, blue 1, alpha
    // 0.5.
    const Color halfway{0.75f, 0.5f, 1.0f, 0.5f};
    ExpectColorNear(image->CurrentTint(), halfway);
    // The caption is a child of the button and has to fade along with the button's own image.
    ExpectColorNear(caption->CurrentTint(), halfway);
    // The tint multiplies the graphic's own colour. The caption is black, so its colour channels
    // stay 0 and only the alpha shows the fade.
    ExpectColorNear(caption->TintedColor(), {0.0f, 0.0f, 0.0f, 0.5f});
    // Three more frames bring the fade to its full 0.1 s.
    RunFrames(3);
    ExpectColorNear(image->CurrentTint(), tints.highlighted);
}

TEST_F(UiPointerTest, EnablingShowsTheStateAtOnceAndDisablingGoesBackToNormalAtOnce) {
    engine::ButtonTints tints;
    tints.disabled = {0.2f, 0.2f, 0.2f, 0.4f};
    play->SetTints(tints);
    const auto image = play->GetGameObject().GetComponent<engine::Image>();
    play->SetEnabled(false);
    // Changed while the component is disabled, so the button has to work out its state afresh when
    // it is enabled.
    play->SetInteractable(false);

    play->SetEnabled(true);
    EXPECT_EQ(play->State(), ButtonState::Disabled);
    // No frame has run in this test, so the tint can only have been set at once, without a fade.
    ExpectColorNear(image->CurrentTint(), tints.disabled);

    play->SetEnabled(false);
    // Disabling brings back the normal tint although the button is still not interactable.
    ExpectColorNear(image->CurrentTint(), tints.normal);
}

TEST_F(UiPointerTest, AFadeStartsFromTheTintShownWhenTheStateChangesAgain) {
    engine::ButtonTints tints;
    // Black against the white normal tint makes each channel show directly how far the fade has
    // come.
    tints.highlighted = {0.0f, 0.0f, 0.0f, 1.0f};
    play->SetTints(tints);
    const auto image = play->GetGameObject().GetComponent<engine::Image>();

    script->At(1, InputEvent::Move(kOnPlay));
    // The pointer leaves in the middle of the fade. Frame 4 still makes the third step towards
    // black and then starts the fade back.
    script->At(4, InputEvent::Move(kOnNothing));
    RunFrames(4);  // three frames of the way to black: 0.05 s of 0.1 s
    ExpectColorNear(image->CurrentTint(), {0.5f, 0.5f, 0.5f, 1.0f});
    RunFrames(3);

    // Half of the way from 0.5 back to white: 0.5 + 0.5 * 0.5 = 0.75. Starting from full black
    // instead would give 0.5 here.
    ExpectColorNear(image->CurrentTint(), {0.75f, 0.75f, 0.75f, 1.0f});
}

}  // namespace
