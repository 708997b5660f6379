/*
 * Launches the whole game and checks with scripted pointer events that an open blocker screen
 * keeps presses from the HUD and the mine, and that clearing its layer lets them through again.
 * Events are queued for coming frame numbers, so they take effect only as frames run; the helpers
 * queue first and then run the frames. The settings signal's listener counts the clicks that
 * reached the HUD, and the engine's pointer query tells whether the mine is covered.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "engine/input/Input.hpp"
#include "engine/input/InputEvent.hpp"
#include "engine/input/ScriptedInputSource.hpp"
#include "engine/ui/RectTransform.hpp"
#include "framework/screen/IScreenModel.hpp"
#include "framework/screen/ScreenSignals.hpp"
#include "model/signals/UISignals.hpp"
#include "screens/common/CanvasBlockerScreensView.hpp"
#include "startup/StartupFixture.hpp"
#include "toolkit/ScopedConnection.hpp"

namespace {

// OpenBlocker opens the screen on this layer and the test clears the same number, so the two uses
// must agree.
constexpr int kBlockerLayer = 12;

/// The launched game with its HUD, a count of settings requests, and presses fed through the engine's input.
class CanvasBlockerPressTest : public startup_test::StartupFixture {
protected:
    // The scripted source goes in after the launch and shares the engine's clock, so that its
    // frame numbers are those Click and IsMineCovered compute. The listener's connection is held
    // in a member, since a ScopedConnection detaches when it is destroyed.
    void SetUp() override {
        LoadScene();
        RunUntilLaunched();
        RunFrames(3);
        input = std::make_shared<engine::ScriptedInputSource>(engine.GetClock());
        engine.GetInput().SetSource(input);
        settingsAsked = UI()->_uiSignals->OpenSettingsScreen.AddListener([this] { ++settingsRequests; });
    }

    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) {
            RunFrame();
        }
    }
    /// The first object of that name under the root, depth first.
    static engine::GameObject* FindUnder(engine::GameObject& root, std::string_view name) {
        // The root itself is not compared. A child's whole subtree is searched before its next
        // sibling, and null means no match.
        for (engine::GameObject* child : root.GetChildren()) {
            if (child->GetName() == name) {
                return child;
            }
            if (engine::GameObject* found = FindUnder(*child, name)) {
                return found;
            }
        }
        return nullptr;
    }
    [[nodiscard]] engine::Vector2 SettingsButtonMiddle() {
        engine::GameObject* uiRoot = engine.GetScene().FindRoot("UIRoot");
        engine::GameObject* button = uiRoot ? FindUnder(*uiRoot, "SettingsButton") : nullptr;
        EXPECT_NE(button, nullptr) << "the top bar is open";
        return button ? button->GetComponent<engine::RectTransform>()->ScreenCorners().Center() : engine::Vector2{};
    }
    void Click(engine::Vector2 at) {
        // With the frame count at 100, the press is due at 101 and the release at 102; three
        // frames then cover both and leave one over.
        const std::int64_t next = engine.GetClock().FrameCount() + 1;
        input->At(next, engine::InputEvent::Press(at));
        input->At(next + 1, engine::InputEvent::Release(at));
        RunFrames(3);
    }
    /// Whether the engine takes a pointer at the middle of the screen, over the mine, for a press on a control.
    bool IsMineCovered() {
        const engine::Vector2 middle{static_cast<float>(engine.GetDisplay().PixelWidth()) / 2.0f,
                                     static_cast<float>(engine.GetDisplay().PixelHeight()) / 2.0f};
        // The move is due in the next frame, so the query below has the new position only after
        // RunFrame.
        input->At(engine.GetClock().FrameCount() + 1, engine::InputEvent::Move(middle));
        RunFrame();
        return engine.GetInput().IsPointerOverUiControl();
    }
    void OpenBlocker() {
        UI()->screenModel->OpenScreen<quarry::CanvasBlockerScreensView>(kBlockerLayer, false);
        RunFrames(3);
    }

    std::shared_ptr<engine::ScriptedInputSource> input;
    toolkit::ScopedConnection settingsAsked;
    int settingsRequests = 0;
};

TEST_F(CanvasBlockerPressTest, WhileTheBlockerIsOpenNoPressReachesTheHudOrTheMine) {
    // Taken once, before the blocker opens, so that both clicks below hit the same point.
    const engine::Vector2 settings = SettingsButtonMiddle();
    ASSERT_FALSE(IsMineCovered()) << "the middle of the screen shows the mine";
    OpenBlocker();
    ASSERT_TRUE(UI()->screenModel->HasScreenOpened("CanvasBlocker"));
    EXPECT_TRUE(IsMineCovered());
    Click(settings);
    EXPECT_EQ(settingsRequests, 0);

    UI()->ScreenSignals->ClearLayerPanel.Dispatch(kBlockerLayer);
    RunFrames(2);
    EXPECT_FALSE(IsMineCovered());
    Click(settings);
    // The same click now counts exactly once, which shows that the earlier zero came from the
    // blocker and not from a wrong position.
    EXPECT_EQ(settingsRequests, 1);
    EXPECT_EQ(ErrorCount(), 0u) << ErrorLines();
}

}  // namespace
