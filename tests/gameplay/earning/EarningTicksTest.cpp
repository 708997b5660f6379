/*
 * Checks how ticks run, complete, restart and stop, and how much gold they are worth. Ticks start
 * through the signal that the fixture binds to the tick commands; frames then advance them, and
 * results are read from the payments, two counters fed by UI signals, and the number of scheduled
 * actions. The gold amounts are also asked for directly through the function binder. Frame counts
 * are exact throughout: at the default 0.25 s a 5 s tick takes 20 frames, at a sixtieth of a
 * second it takes 300.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/log/CaptureLogSink.hpp"
#include "framework/function/IMVCFunctionBinder.hpp"
#include "gameplay/earning/EarningFixture.hpp"
#include "gameplay/earning/GetEarnableEarningFunction.hpp"
#include "gameplay/earning/GetEarnableTickProgressFunction.hpp"
#include "gameplay/earning/GetEarningPerSecondFunction.hpp"
#include "gameplay/earning/StopAllEarnableEntitiesCommand.hpp"

namespace quarry {
namespace {

using testing_earning::kSixtieth;

class EarningTicksTest : public testing_earning::EarningFixture {
protected:
    // The listeners capture this, and their connections go into the fixture's list, which keeps
    // them connected for as long as the test object lives.
    EarningTicksTest() {
        connections.push_back(entityInfoUISignals->EarnableTick.AddListener(
            [this](const std::shared_ptr<EarnableTickProgressContainer>&) { ++tickFrames; }));
        connections.push_back(entityInfoUISignals->EarnableTickCompleted.AddListener(
            [this](const std::shared_ptr<EarnableTickProgressContainer>&) { ++fullTicks; }));
    }

    void StartTick(const std::shared_ptr<IEarnableEntityRuntimeVO>& earnable) {
        earnableSignals->TickStarted.Dispatch(earnable);
    }
    // Asks the game for the tick state again on each call, so a test sees the current progress and
    // not a copy from an earlier frame.
    [[nodiscard]] std::shared_ptr<EarnableTickProgressContainer> TickOf(
        const std::shared_ptr<IEarnableEntityRuntimeVO>& earnable) const {
        return game->functionBinder
            ->Run<std::shared_ptr<EarnableTickProgressContainer>, GetEarnableTickProgressFunction>(earnable);
    }
    [[nodiscard]] double GoldOfOneTick(const std::shared_ptr<IEarnableEntityRuntimeVO>& earnable) const {
        return game->functionBinder->Run<double, GetEarnableEarningFunction>(earnable);
    }
    [[nodiscard]] double GoldPerSecond() const {
        return game->functionBinder->Run<double, GetEarningPerSecondFunction>(1.0);
    }

    int tickFrames = 0;
    int fullTicks = 0;
};

TEST_F(EarningTicksTest, ForgePaysEveryFullTickByItselfAndKeepsOneAction) {
    const auto forge = PlaceForge({0, 0});
    StartTick(forge);

    // One frame short of 5 s: 299 sixtieths pay nothing, and the 300th completes the tick. This
    // pins the end of the tick to a single frame.
    RunFrames(299, kSixtieth);
    EXPECT_TRUE(payments.empty());
    RunFrames(1, kSixtieth);
    ASSERT_EQ(payments.size(), 1u);
    EXPECT_EQ(payments[0].gold, 3.0);
    EXPECT_EQ(payments[0].cause, CurrencyChangeOperation::Idle);
    EXPECT_EQ(payments[0].sender, forge);
    // The next tick began inside the completion of the last; removing the old action spared it.
    EXPECT_EQ(ScheduledCount(), 1u);

    // The second round has the same length as the first, so the automatic restart neither loses
    // nor gains a frame.
    RunFrames(299, kSixtieth);
    EXPECT_EQ(payments.size(), 1u);
    RunFrames(1, kSixtieth);
    EXPECT_EQ(payments.size(), 2u);
    EXPECT_EQ(ScheduledCount(), 1u);
}

TEST_F(EarningTicksTest, StationWithoutCardWaitsForItsTapWhichPaysAndRestarts) {
    const auto mill = PlaceStation("mill", {1, 0});
    StartTick(mill);

    RunFrames(20);
    EXPECT_EQ(tickFrames, 20);
    EXPECT_EQ(fullTicks, 1);
    EXPECT_EQ(TickOf(mill)->progress, 0.0f);
    // Another 10 s would hold two more ticks if the station restarted by itself. Without a card it
    // neither pays nor leaves an action scheduled.
    RunFrames(40);
    EXPECT_TRUE(payments.empty());
    EXPECT_EQ(ScheduledCount(), 0u);

    // A tap is played as these two dispatches in this order: completion pays, then the start
    // signal begins the next tick. The 20 gold are the earning of 10 times the bar multiplier of
    // 2.
    earnableSignals->TickCompleted.Dispatch(mill);
    StartTick(mill);

    ASSERT_EQ(payments.size(), 1u);
    EXPECT_EQ(payments[0].gold, 20.0);
    EXPECT_EQ(payments[0].cause, CurrencyChangeOperation::StationIdle);
    EXPECT_EQ(payments[0].sender, mill);
    RunFrames(20);
    EXPECT_EQ(fullTicks, 2);
}

TEST_F(EarningTicksTest, RestartedTickRunsItsFullLengthAndKeepsItsProgress) {
    const auto mill = PlaceStation("mill", {1, 0});
    StartTick(mill);
    RunFrames(8);
    EXPECT_EQ(TickOf(mill)->progress, 2.0f);

    // Starting again at 2 s replaces the running action, so one remains, but the progress shown
    // carries on from 2 s.
    StartTick(mill);
    EXPECT_EQ(TickOf(mill)->progress, 2.0f);
    EXPECT_EQ(TickOf(mill)->duration, 5.0f);
    EXPECT_EQ(ScheduledCount(), 1u);
    // Completion is counted from the restart and not from the progress: 19 frames bring it to 2 +
    // 4.75 = 6.75 s, past the duration of 5 s, and still no full tick. The 20th frame ends it.
    RunFrames(19);
    EXPECT_EQ(fullTicks, 0);
    EXPECT_EQ(TickOf(mill)->progress, 6.75f);
    RunFrames(1);
    EXPECT_EQ(fullTicks, 1);
}

TEST_F(EarningTicksTest, GoldOfOneTickMultipliesCardLevelBarAndEarning) {
    // Owning the card is not enough to raise the earning. At level 3 the workshop gives 10 x 2
    // (bar) x 3 (level multiplier) x 3 (level) = 180, and only assigning the card makes that four
    // times as much, 720.
    player->AddCard("card_art", 1);
    const auto workshop = PlaceStation("workshop", {0, 1}, 3);
    EXPECT_EQ(GoldOfOneTick(workshop), 180.0);

    workshop->SetCardConfigId("card_art");
    EXPECT_EQ(GoldOfOneTick(workshop), 720.0);
}

TEST_F(EarningTicksTest, StationWithoutEarningPaysNothingButStillTicks) {
    const auto kitchen = PlaceStation("kitchen", {0, 2});
    // Automated, the station completes its 1 s ticks without a tap, so 8 frames give two of them.
    // Each still sends a payment, of 0 gold, so listeners must expect that amount.
    kitchen->SetAutomated(true);
    StartTick(kitchen);

    RunFrames(8);

    EXPECT_EQ(fullTicks, 2);
    ASSERT_EQ(payments.size(), 2u);
    EXPECT_EQ(payments[0].gold, 0.0);
}

// One row of the rate table. The stations are placed in the order listed and the forge, if one is
// named, after them; the order matters because the last earner decides the result.
struct PerSecondCase {
    std::string_view name;
    std::vector<std::string> stations;
    std::string forge;
    double expected;
};

TEST_F(EarningTicksTest, GoldPerSecondIsTheRateOfTheLastEarnerNotTheSum) {
    const std::vector<PerSecondCase> cases{
        {"no earners", {}, "", 0.0},
        {"two stations", {"mill", "workshop"}, "", 6.0},
        {"two stations the other way", {"workshop", "mill"}, "", 4.0},
        {"stations and a forge", {"mill", "workshop"}, "forge_quick", 1.0},
    };
    for (const PerSecondCase& c : cases) {
        SCOPED_TRACE(c.name);
        // All rows share one fixture, so both lists are emptied first; an entity left from an
        // earlier row could become the last earner.
        stations->ResetAllEntities(0);
        forges->ResetAllEntities(0);
        std::int32_t x = 0;
        for (const std::string& configId : c.stations) {
            PlaceStation(configId, {x++, 3});
        }
        if (!c.forge.empty()) {
            PlaceForge({x, 3}, c.forge);
        }
        EXPECT_DOUBLE_EQ(GoldPerSecond(), c.expected);
        // The argument is a number of seconds that scales the rate: 6 a second gives 180 for 30 s.
        const double halfMinute = game->functionBinder->Run<double, GetEarningPerSecondFunction>(30.0);
        EXPECT_DOUBLE_EQ(halfMinute, 30.0 * c.expected);
    }
}

TEST_F(EarningTicksTest, StopAllEndsEveryTickWithoutPaymentAndTwiceIsHarmless) {
    const auto forge = PlaceForge({0, 0});
    const auto mill = PlaceStation("mill", {1, 0});
    StartTick(forge);
    StartTick(mill);
    // Both ticks are halfway, at 2.5 s of 5 s. The 40 frames after the stop would be enough to
    // finish them, so no payment means they were ended and not just delayed.
    RunFrames(10);

    game->commandBinder->RunCommand<StopAllEarnableEntitiesCommand>();
    game->commandBinder->RunCommand<StopAllEarnableEntitiesCommand>();
    RunFrames(40);

    EXPECT_TRUE(payments.empty());
    EXPECT_EQ(fullTicks, 0);
    EXPECT_EQ(ScheduledCount(), 0u);
}

TEST_F(EarningTicksTest, UnlistedEntityStartsNoTickAndSaysNothing) {
    engine::CaptureLogSink log;
    // This station was never added to the station list, so the start command finds nothing to
    // tick. It must drop the request quietly, without an action, a tick frame or an error line.
    StartTick(std::make_shared<StationRuntimeVO>());
    RunFrames(40);
    EXPECT_EQ(ScheduledCount(), 0u);
    EXPECT_EQ(tickFrames, 0);
    EXPECT_EQ(log.CountOf(engine::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace quarry
