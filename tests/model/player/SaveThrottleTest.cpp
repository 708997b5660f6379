/*
 * Pins down when a throttled save reaches the store: at once if the key's three-second window is
 * over, otherwise at a frame end after it, on pause or on quit. The helpers set the clock first
 * and then save or end a frame, so each step happens at an exact second. Results are read from the
 * store itself, not from the throttle.
 */
#include "model/player/SaveThrottle.hpp"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "model/player/PlayerTestFixture.hpp"

namespace quarry {
namespace {

constexpr std::string_view kKey = "SOFT_CURRENCY_DATA";
constexpr std::string_view kOtherKey = "RESOURCES_DATA";

class SaveThrottleTest : public testing_player::PlayerTestFixture {
protected:
    // The text is copied into a string, so a text left waiting does not depend on the caller's
    // view.
    void Throttled(double second, std::string_view text, std::string_view key = kKey) {
        AtSecond(second);
        saveThrottle->Save(saveStore, TextSource::Fixed(std::string(text)), key);
    }
    void Immediate(double second, std::string_view text, std::string_view key = kKey) {
        AtSecond(second);
        saveThrottle->SaveImmediately(*saveStore, text, key);
    }
    void EndFrameAt(double second) {
        AtSecond(second);
        EndFrame();
    }
};

struct ThrottledWrite {
    double second;
    std::string_view text;
    std::string_view storedAfter;
};

TEST_F(SaveThrottleTest, AtMostOneThrottledWritePerKeyEveryThreeSeconds) {
    constexpr std::array kWrites{
        ThrottledWrite{0.0, "0.0", "0.0"}, ThrottledWrite{1.0, "1.0", "0.0"}, ThrottledWrite{2.9, "2.9", "0.0"},
        ThrottledWrite{3.0, "3.0", "3.0"}, ThrottledWrite{5.9, "5.9", "3.0"}, ThrottledWrite{6.0, "6.0", "6.0"},
    };
    for (const ThrottledWrite& write : kWrites) {
        SCOPED_TRACE(write.second);
        Throttled(write.second, write.text);
        EXPECT_EQ(Stored(kKey), write.storedAfter);
    }
    // The writes at 3.0 and 6.0 were newer than the texts waiting then: nothing is left to write.
    EXPECT_FALSE(saveThrottle->HasPendingText(kKey));
}

TEST_F(SaveThrottleTest, AnotherKeyHasAWindowOfItsOwn) {
    Throttled(0.0, "gold");
    Throttled(1.0, "rocks", kOtherKey);

    EXPECT_EQ(Stored(kOtherKey), "rocks");
}

TEST_F(SaveThrottleTest, PendingTextLandsWhenTheWindowEnds) {
    Throttled(0.0, "first");
    Throttled(1.0, "second");
    // Replaces "second", since one waiting text is kept per key.
    Throttled(2.0, "latest");

    EndFrameAt(2.99);
    EXPECT_EQ(Stored(kKey), "first");
    EndFrameAt(3.0);
    EXPECT_EQ(Stored(kKey), "latest");

    // That write was a throttled one: it opened a new window.
    Throttled(3.5, "after");
    EndFrameAt(5.99);
    EXPECT_EQ(Stored(kKey), "latest");
    EndFrameAt(6.0);
    EXPECT_EQ(Stored(kKey), "after");
}

TEST_F(SaveThrottleTest, ImmediateWriteDiscardsThePendingText) {
    Throttled(0.0, "first");
    Throttled(1.0, "older");
    Immediate(1.5, "newest");

    EndFrameAt(3.0);

    EXPECT_EQ(Stored(kKey), "newest");
}

// The throttled save at 0.1 passes, so the immediate one at 0.0 opened no window. The next window
// runs from 0.1 to 3.1; had the write at 2.0 moved it, "passes" would still be waiting.
TEST_F(SaveThrottleTest, ImmediateWriteNeitherDelaysNorOpensTheWindow) {
    Immediate(0.0, "at once");
    Throttled(0.1, "throttled");
    EXPECT_EQ(Stored(kKey), "throttled");

    Immediate(2.0, "at once again");
    Throttled(3.1, "passes");
    EXPECT_EQ(Stored(kKey), "passes");
}

TEST_F(SaveThrottleTest, QuitWritesEveryPendingText) {
    Throttled(0.0, "gold 1");
    Throttled(0.0, "rocks 1", kOtherKey);
    Throttled(1.0, "gold 2");
    Throttled(1.0, "rocks 2", kOtherKey);

    engine.Shutdown();

    EXPECT_EQ(Stored(kKey), "gold 2");
    EXPECT_EQ(Stored(kOtherKey), "rocks 2");
}

TEST_F(SaveThrottleTest, PauseWritesThePendingTextAndResumeDoesNot) {
    Throttled(0.0, "first");
    Throttled(1.0, "second");

    engine.SetPaused(true);
    EXPECT_EQ(Stored(kKey), "second");

    // Still inside the window, so the text waits, and resuming does not flush it.
    Throttled(1.5, "third");
    engine.SetPaused(false);
    EXPECT_EQ(Stored(kKey), "second");
}

// Frame end, pause and quit are the three occasions that write waiting texts. After the throttle
// is gone, all three must pass without writing or touching it.
TEST_F(SaveThrottleTest, ThrottleThatWentLeavesNoHookBehind) {
    auto gone = std::make_shared<SaveThrottle>(engine);
    gone->Save(saveStore, TextSource::Fixed("written"), kKey);
    gone->Save(saveStore, TextSource::Fixed("never written"), kKey);
    gone.reset();

    EndFrameAt(3.0);
    engine.SetPaused(true);
    engine.Shutdown();

    EXPECT_EQ(Stored(kKey), "written");
}

}  // namespace
}  // namespace quarry
