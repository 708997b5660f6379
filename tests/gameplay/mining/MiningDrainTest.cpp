/*
 * Checks how assigned agents drain an entity's health over frames. The time needed is health
 * divided by the summed power, worked out anew when an agent joins or returns, and a time skip
 * moves the work forward without lowering the health at once. The later tests cover saving and
 * signalling at completion, the spacing of saves and the stop of a level. Where no frame length is
 * given, the expected counts rest on frames of a quarter second.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "gameplay/earning/StopAllEarnableEntitiesCommand.hpp"
#include "gameplay/mining/MiningFixture.hpp"
#include "model/signals/LevelSignals.hpp"

namespace quarry {
namespace {

using testing_earning::kSixtieth;
using testing_mining::MiningFixture;

class MiningDrainTest : public MiningFixture {
protected:
    void Skip(const std::shared_ptr<IAssigneeEntityRuntimeVO>& entity, float seconds) {
        mining->GetMiningData(entity)->ApplyTimeSkip(seconds);
    }
};

// 100 health at power 10 takes 10 seconds, or 40 frames.
TEST_F(MiningDrainTest, OneAgentMinesARockOutInHealthOverPowerSeconds) {
    const auto rock = PlaceRock({2, 2}, 100.0);
    Assign(PlaceAgent({1, 2}), rock);
    EXPECT_EQ(FramesUntilCompleted(100), 40);
    EXPECT_EQ(rock->CurrentHealth(), 0.0);
    EXPECT_TRUE(rock->HasMiningCompleted());
}

// 16 frames are 4 seconds and take 40 health. The 60 left at the joint power of 20 need 3 seconds,
// so 12 more frames.
TEST_F(MiningDrainTest, SecondAgentRetimesTheRestOfTheWork) {
    const auto rock = PlaceRock({2, 2}, 100.0);
    Assign(PlaceAgent({1, 2}), rock);
    RunFrames(16);
    EXPECT_EQ(rock->CurrentHealth(), 60.0);

    Assign(PlaceAgent({3, 2}), rock);

    EXPECT_EQ(FramesUntilCompleted(100), 12);
    EXPECT_EQ(ScheduledCount(), 0u);
}

// 8 frames take 20 health. The 20 frames without an agent must cost nothing, and the 80 left need
// 8 seconds, or 32 frames.
TEST_F(MiningDrainTest, RemovingTheOnlyAgentKeepsTheHealthAndTheNextOneGoesOnFromIt) {
    const auto rock = PlaceRock({2, 2}, 100.0);
    const auto agent = PlaceAgent({1, 2});
    Assign(agent, rock);
    RunFrames(8);

    UnAssign(agent);
    RunFrames(20);
    EXPECT_EQ(rock->CurrentHealth(), 80.0);
    EXPECT_EQ(ScheduledCount(), 0u);

    Assign(agent, rock);
    EXPECT_EQ(FramesUntilCompleted(100), 32);
}

// One second of work, yet 61 frames and not 60: a sixtieth has no exact binary value, while the
// quarter seconds of the other tests add up exactly.
TEST_F(MiningDrainTest, LastSixtiethOfASecondFinishesTheWork) {
    const auto rock = PlaceRock({2, 2}, 10.0);
    Assign(PlaceAgent({1, 2}), rock);
    EXPECT_EQ(FramesUntilCompleted(100, kSixtieth), 61);
}

// After 2 seconds 80 health is left, worth 8 seconds. The skip of 5 leaves 3, so 12 frames finish
// the work. The credit is back at 0 by the end.
TEST_F(MiningDrainTest, TimeSkipAdvancesTheDrainWithoutTakingHealth) {
    const auto rock = PlaceRock({2, 2}, 100.0);
    Assign(PlaceAgent({1, 2}), rock);
    RunFrames(8);

    Skip(rock, 5.0f);

    EXPECT_EQ(rock->CurrentHealth(), 80.0);
    EXPECT_EQ(FramesUntilCompleted(100), 12);
    EXPECT_EQ(mining->GetMiningData(rock)->creditedWork, 0.0);
}

TEST_F(MiningDrainTest, TimeSkipSurvivesASecondAgent) {
    const auto rock = PlaceRock({2, 2}, 100.0);
    Assign(PlaceAgent({1, 2}), rock);
    RunFrames(8);
    Skip(rock, 5.0f);
    RunFrames(2);

    // The skip is worth 50 of the 75 health, so 25 is left: at power 20 that is 1.25 seconds, or 5
    // frames.
    Assign(PlaceAgent({3, 2}), rock);

    // Without the credit the 75 health left would take 15 frames at power 20.
    EXPECT_EQ(FramesUntilCompleted(100), 5);
}

// Again 25 work is left after the skip, now for one agent: 2.5 seconds, or 10 frames. The credit
// has to outlive the time in which nobody mines.
TEST_F(MiningDrainTest, TimeSkipSurvivesAPause) {
    const auto rock = PlaceRock({2, 2}, 100.0);
    const auto agent = PlaceAgent({1, 2});
    Assign(agent, rock);
    RunFrames(8);
    Skip(rock, 5.0f);
    RunFrames(2);
    UnAssign(agent);
    RunFrames(2);

    Assign(agent, rock);

    EXPECT_EQ(FramesUntilCompleted(100), 10);
}

// No agent is assigned yet, so there is no drain to move forward and the full 40 frames remain.
TEST_F(MiningDrainTest, SkipWithoutARunningDrainGivesNothing) {
    const auto rock = PlaceRock({2, 2}, 100.0);
    Skip(rock, 5.0f);
    Assign(PlaceAgent({1, 2}), rock);
    EXPECT_EQ(FramesUntilCompleted(100), 40);
}

TEST_F(MiningDrainTest, CompletionSetsHealthToExactlyZeroAndSavesItBeforeTellingTheRules) {
    const auto rock = PlaceRock({2, 2}, 10.0);
    struct Heard {
        std::string signal;
        double health;
        double storedHealth;
    };
    std::vector<Heard> heard;
    const auto listen = [&](toolkit::Signal<std::shared_ptr<MiningDataContainer>>& signal, std::string name) {
        // The name is captured by value because it is a parameter of listen and is gone once
        // listen returns.
        connections.push_back(signal.AddListener([&, name](const std::shared_ptr<MiningDataContainer>& completed) {
            EXPECT_EQ(completed, mining->GetMiningData(rock));
            heard.push_back({name, rock->CurrentHealth(),
                             StoredHealth(SaveLoadStrings::RESOURCES_DATA, rock->RuntimeId()).value()});
        }));
    };
    listen(entityInfoUISignals->MiningCompleted, "info");
    listen(assignableSignals->MiningCompleted, "rules");
    // Health 10 at power 10 in frames of 0.3 s: the last frame takes it to -2 before the completion.
    Assign(PlaceAgent({1, 2}), rock);

    EXPECT_EQ(FramesUntilCompleted(10, 0.3f), 4);

    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].signal, "info");
    EXPECT_EQ(heard[0].health, 0.0);
    // The info signal comes before the save and the rules signal after it, so the rules find the
    // final health in storage.
    EXPECT_NE(heard[0].storedHealth, 0.0);
    EXPECT_EQ(heard[1].signal, "rules");
    EXPECT_EQ(heard[1].storedHealth, 0.0);
}

TEST_F(MiningDrainTest, HealthIsWrittenAtMostOnceEveryThreeSecondsAndTheEndAlways) {
    const auto rock = PlaceRock({2, 2}, 100.0);
    Assign(PlaceAgent({1, 2}), rock);
    std::vector<std::pair<double, double>> writes;  // (second, stored health)
    std::optional<double> last = StoredHealth(SaveLoadStrings::RESOURCES_DATA, rock->RuntimeId());
    for (int frame = 1; frame <= 40; ++frame) {
        AtSecond(frame * 0.25);
        engine.RunFrame(0.25f);
        const std::optional<double> stored = StoredHealth(SaveLoadStrings::RESOURCES_DATA, rock->RuntimeId());
        if (stored != last) {
            writes.emplace_back(frame * 0.25, stored.value());
            last = stored;
        }
    }
    ASSERT_GE(writes.size(), 2u);
    // The last write is left out of the check: completion saves at once, however recent the save
    // before it.
    for (std::size_t i = 1; i + 1 < writes.size(); ++i) {
        EXPECT_GE(writes[i].first - writes[i - 1].first, 3.0) << "write " << i;
    }
    EXPECT_EQ(writes.back().second, 0.0);
    EXPECT_EQ(writes.back().first, 10.0);
}

TEST_F(MiningDrainTest, LevelStopMidDrainAndMidTickFreezesTheLevelWithItsViewsInPlace) {
    const auto rock = PlaceRock({2, 2}, 100.0);
    const auto agent = PlaceAgent({1, 2});
    Assign(agent, rock);
    const auto forge = PlaceForge({5, 3});
    earnableSignals->TickStarted.Dispatch(forge);
    RunFrames(4);
    // One schedule for the drain and one for the forge's tick.
    EXPECT_EQ(ScheduledCount(), 2u);
    const double health = rock->CurrentHealth();
    const double gold = player->GetSoftCurrency();
    LevelSignals level;
    game->commandBinder->Bind(level.Stop)
        .To<UnAssignAllEntitiesCommand>()
        .To<StopAllEarnableEntitiesCommand>()
        .InSequence();

    level.Stop.Dispatch();

    EXPECT_EQ(ScheduledCount(), 0u);
    EXPECT_FALSE(agent->GetAssigneeData());
    // The 90 health left would be gone after 36 more frames, so 100 are enough to expose a drain
    // that still runs.
    RunFrames(100);
    EXPECT_EQ(rock->CurrentHealth(), health);
    EXPECT_EQ(player->GetSoftCurrency(), gold);
    EXPECT_TRUE(completions.empty());
    EXPECT_TRUE(payments.empty());
    EXPECT_TRUE(removedViews.empty());
    // The list type is spelled out because the three pointers have different types, from which
    // none could be deduced.
    for (const std::shared_ptr<IEntityRuntimeVO>& entity :
         std::initializer_list<std::shared_ptr<IEntityRuntimeVO>>{rock, agent, forge}) {
        EXPECT_TRUE(entity->GetEntityView<IEntityView>()) << "a stopped level keeps its views";
    }
}

}  // namespace
}  // namespace quarry
