/*
 * Feeds SDL events to a window loop and checks what reaches the engine's display, input and clock.
 * A test puts events on SDL's queue with Push and then calls Step, which runs one frame, so their
 * effect is read after that step. Window positions count from the top left and the engine's from
 * the bottom left, which is why expected y values look mirrored.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/input/Input.hpp"
#include "engine/loop/Engine.hpp"
#include "engine/sdl/GameWindow.hpp"
#include "engine/sdl/WindowLoop.hpp"

namespace {

// Positions are window pixels counted from the top. `which` names the mouse, and SDL_TOUCH_MOUSEID
// there marks an event SDL made out of a touch.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = x;
    event.button.y = y;
    event.button.which = which;
    return event;
}

// SDL gives finger positions as fractions of the window from 0 to 1, not in pixels, with y
// downwards.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

SDL_Event Key(SDL_Keycode key, bool isRepeat = false) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    event.key.repeat = isRepeat ? 1 : 0;
    return event;
}

SDL_Event OfWindow(SDL_WindowEventID what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    return event;
}

/// A window on SDL's offscreen driver, 540 x 960, driving an engine that takes its input from it.
class WindowLoopTest : public testing::Test {
protected:
    // Has to run before the fixture is built, because the member `opened` opens the window during
    // construction and SetUp would be too late. The last argument lets the value replace one
    // already set in the environment.
    static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "offscreen", 1); }

    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // window and the loop without checking them.
        ASSERT_TRUE(opened.window) << opened.failure;
        loop.emplace(engine, *opened.window);
        loop->TakeInputFromWindow();
    }
    void TearDown() override { loop.reset(); }

    static void Push(const SDL_Event& event) {
        SDL_Event copy = event;
        // SDL_PushEvent returns 1 when the event was queued, 0 when a filter dropped it and a
        // negative number on an error, so comparing with 1 catches both failures. It wants a
        // pointer to a changeable event, hence the copy.
        ASSERT_EQ(SDL_PushEvent(&copy), 1) << SDL_GetError();
    }

    // The order of these members matters: the loop is given both the engine and the window, so it
    // stands last and goes first on destruction.
    engine::Engine engine;
    engine::GameWindow::Opened opened = engine::GameWindow::Open(engine::GameWindow::kDefaultSize);
    std::optional<engine::WindowLoop> loop;
};

TEST_F(WindowLoopTest, TheDisplayTakesTheWindowsSizeAndFollowsItsChanges) {
    EXPECT_EQ(engine.GetDisplay().PixelWidth(), 540);
    EXPECT_EQ(engine.GetDisplay().PixelHeight(), 960);
    opened.window->Resize({600, 400});
    ASSERT_TRUE(loop->Step());
    EXPECT_EQ(engine.GetDisplay().PixelWidth(), 600);
    EXPECT_EQ(engine.GetDisplay().PixelHeight(), 400);
}

TEST_F(WindowLoopTest, WindowEventsBecomeThePlayersInputOnTheNextFrames) {
    struct Frame {
        // Pushed together before the frame's step; the fields below are what the input must report
        // after it.
        std::vector<SDL_Event> events;
        bool wentDown = false;
        bool wentUp = false;
        bool isCancelled = false;
        /// Nothing where the pointer is not checked.
        std::optional<engine::Vector2> pointer;
    };
    struct Case {
        std::string_view name;
        std::vector<Frame> frames;
    };
    // A pixel's centre is the pointer position, so the click at (100, 200) becomes 100 + 0.5 and
    // 960 - 200 - 0.5 = 759.5. A finger at (0.25, 0.5) becomes 0.25 x 540 = 135 and 0.5 x 960 =
    // 480. In the first case both events arrive at once, yet the release is reported a frame
    // later, so the game sees the press for a whole frame. A lost focus counts as a release and as
    // a cancelled one.
    const std::vector<Case> cases{
        {"a click in one go is a press, then a release",
         {{{MouseButton(SDL_MOUSEBUTTONDOWN, 100, 200), MouseButton(SDL_MOUSEBUTTONUP, 100, 200)},
           true,
           false,
           false,
           engine::Vector2{100.5f, 759.5f}},
          {{}, false, true, false, engine::Vector2{100.5f, 759.5f}}}},
        {"the first finger is the pointer, a second one is not",
         {{{Finger(SDL_FINGERDOWN, 7, 0.25f, 0.5f), Finger(SDL_FINGERDOWN, 8, 0.75f, 0.1f)},
           true,
           false,
           false,
           engine::Vector2{135.0f, 480.0f}},
          {{Finger(SDL_FINGERUP, 8, 0.75f, 0.1f)}, false, false, false, engine::Vector2{135.0f, 480.0f}},
          {{Finger(SDL_FINGERUP, 7, 0.5f, 0.25f)}, false, true, false, engine::Vector2{270.0f, 720.0f}}}},
        {"losing the focus while held cancels the press",
         {{{MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10)}, true, false, false, engine::Vector2{10.5f, 949.5f}},
          {{OfWindow(SDL_WINDOWEVENT_FOCUS_LOST)}, false, true, true, engine::Vector2{10.5f, 949.5f}}}},
        {"the mouse SDL makes of a touch is left out",
         {{{MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_TOUCH_MOUSEID)}, false, false, false, std::nullopt}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Input& input = engine.GetInput();
        loop->TakeInputFromWindow();
        // A step before any of this case's events are pushed sets it apart from the case before.
        ASSERT_TRUE(loop->Step());
        for (std::size_t i = 0; i < c.frames.size(); ++i) {
            SCOPED_TRACE("frame " + std::to_string(i + 1));
            const Frame& frame = c.frames[i];
            for (const SDL_Event& event : frame.events) {
                Push(event);
            }
            ASSERT_TRUE(loop->Step());
            EXPECT_EQ(input.PrimaryButtonWentDown(), frame.wentDown);
            EXPECT_EQ(input.PrimaryButtonWentUp(), frame.wentUp);
            EXPECT_EQ(input.WasReleaseCancelled(), frame.isCancelled);
            if (frame.pointer) {
                EXPECT_EQ(input.PointerPosition(), *frame.pointer);
            }
        }
    }
}

TEST_F(WindowLoopTest, KeysCountWhenTheyGoDownNotWhileTheyRepeat) {
    Push(Key(SDLK_d));
    Push(Key(SDLK_RETURN));
    ASSERT_TRUE(loop->Step());
    EXPECT_TRUE(engine.GetInput().KeyWentDown(engine::KeyCode::D));
    EXPECT_TRUE(engine.GetInput().KeyWentDown(engine::KeyCode::Enter));
    // No key-up event comes in between, so this is the key still being held, which must not count
    // as a second press.
    Push(Key(SDLK_d, true));
    ASSERT_TRUE(loop->Step());
    EXPECT_FALSE(engine.GetInput().KeyWentDown(engine::KeyCode::D));
}

TEST_F(WindowLoopTest, ClosingTheWindowEndsTheRunAsItsLastFrameWould) {
    int quits = 0;
    static_cast<void>(engine.AddQuitListener([&quits] { ++quits; }));
    const std::atomic<bool> noStop{false};
    // The stop flag stays false, so the run ends by its limit of three frames. SetUp runs no
    // frame, so the clock counts these three alone.
    EXPECT_EQ(loop->Run(3, noStop), 3);
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(engine.GetClock().FrameCount(), 3);

    Push(OfWindow(SDL_WINDOWEVENT_CLOSE));
    EXPECT_FALSE(loop->Step());
    EXPECT_EQ(engine.GetClock().FrameCount(), 3) << "no frame runs once the window is closed";
}

TEST_F(WindowLoopTest, AStallMovesTheGameOnByAtMostATenthOfASecond) {
    // Gives the loop a moment to measure the next frame from. The stall of at least 0.3 seconds is
    // then cut to the limit, and the lower bound of 0.05 shows that it is shortened and not
    // dropped.
    ASSERT_TRUE(loop->Step());
    SDL_Delay(300);
    ASSERT_TRUE(loop->Step());
    EXPECT_LE(engine.GetClock().UnscaledDeltaTime(), engine::WindowLoop::kMaxFrameSeconds);
    EXPECT_GT(engine.GetClock().UnscaledDeltaTime(), 0.05f);
}

}  // namespace
