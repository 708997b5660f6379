/*
 * Checks what gates, rocks and agents keep about mining: health, agents at work, time left and
 * rewards. The placement tests pass a configuration and a saved record to `Initialize`, then read
 * the value object back. The arithmetic and completion tests run one table against both
 * `GateRuntimeVO` and `PlayerGateData` through `IAssigneeData`, so the two must change in step.
 * The last two tests use objects on which `Initialize` was not called.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "model/config/GateConfigVO.hpp"
#include "model/config/MiningCompleteChestReward.hpp"
#include "model/config/ResourceConfigVO.hpp"
#include "model/records/PlayerGateData.hpp"
#include "model/records/PlayerResourceData.hpp"
#include "model/runtime/AgentRuntimeVO.hpp"
#include "model/runtime/GateRuntimeVO.hpp"
#include "model/runtime/ResourceRuntimeVO.hpp"
#include "model/support/FakeEntityView.hpp"

using testing::ElementsAre;
using testing::IsEmpty;

namespace quarry {
namespace {

/// A gate placed at level 3 of game level 1 from a record read from `savedJson`.
std::shared_ptr<GateRuntimeVO> PlacedGate(const nlohmann::json& savedJson,
                                          const std::shared_ptr<testing_model::FakeEntityView>& view) {
    // Configuration and record end with this function, so the gate has to own whatever it needs
    // from them later.
    GateConfigVO config;
    config.name = "Gate";
    PlayerGateData saved;
    from_json(savedJson, saved);
    auto gate = std::make_shared<GateRuntimeVO>();
    gate->Initialize(3, config, view, saved, 1);
    return gate;
}

TEST(AssigneeRuntimeVOTest, MinedEntityTakesHealthFromItsRecordButNotItsAgents) {
    struct Case {
        const char* name;
        nlohmann::json saved;
        bool minedOut;
        double currentHealth;
    };
    // The first row saves `has_mining_completed` as false beside a health of 0 and still expects
    // true, so completion follows from the health and not from the stored flag. The third row
    // saves two agent ids that must not come back.
    const std::array kCases{
        Case{"saved mined out",
             {{"health", 100.0}, {"current_health", 0.0}, {"has_mining_completed", false}},
             true,
             0.0},
        Case{"saved partly mined", {{"health", 100.0}, {"current_health", 40.0}}, false, 40.0},
        Case{"saved with two agents on it",
             {{"health", 100.0}, {"current_health", 100.0}, {"assignor_runtime_id_list", {"miner_a", "miner_b"}}},
             false,
             100.0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const auto view = std::make_shared<testing_model::FakeEntityView>();
        const auto gate = PlacedGate(c.saved, view);

        EXPECT_EQ(gate->HasMiningCompleted(), c.minedOut);
        EXPECT_EQ(gate->CurrentHealth(), c.currentHealth);
        EXPECT_EQ(gate->MaxHealth(), 100.0);
        EXPECT_THAT(gate->GetAssignorEntityRuntimeIdList(), IsEmpty());
        EXPECT_EQ(gate->EntityLevel(), 3);
        EXPECT_EQ(gate->GameLevel(), 1);
        EXPECT_EQ(view->level, 3);
    }
}

TEST(AssigneeRuntimeVOTest, RockTakesItsTypeFromTheConfigurationAndItsRewardsFromTheRecord) {
    ResourceConfigVO config;
    config.SetResourceType(ResourceType::Chest);
    PlayerResourceData saved;
    saved.SetMaxHealth(50.0);
    saved.elixirEarning = 4;
    saved.diamondEarning = 2;
    saved.chestReward = std::make_shared<MiningCompleteChestReward>();
    auto rock = std::make_shared<ResourceRuntimeVO>();

    // A null view is accepted: the rock still takes its data, and the view and movement queries
    // below answer null.
    rock->Initialize(1, config, nullptr, saved, 0);

    EXPECT_EQ(rock->resourceType, ResourceType::Chest);
    EXPECT_EQ(rock->elixirEarning, 4);
    EXPECT_EQ(rock->diamondEarning, 2);
    // Compares pointers: the rock shares the record's reward object and holds no copy.
    EXPECT_EQ(rock->chestReward, saved.chestReward);
    // The record was given a maximum but no current health, so the rock starts full at 50.
    EXPECT_EQ(rock->CurrentHealth(), 50.0);
    EXPECT_EQ(rock->BaseView(), nullptr);
    EXPECT_EQ(rock->GetEntityView<IResourceView>(), nullptr);
    EXPECT_EQ(rock->GetMovementData(std::nullopt), nullptr);
}

/// The value object and the saved record of a mined entity compute alike.
struct Implementation {
    const char* name;
    // Builds a fresh object per call, because completion stays set once reached and would leak
    // into the next row.
    std::function<std::shared_ptr<IAssigneeData>()> make;
};
const std::array kImplementations{
    Implementation{"value object", [] { return std::make_shared<GateRuntimeVO>(); }},
    Implementation{"saved record", [] { return std::make_shared<PlayerGateData>(); }},
};

/// Equal as floats, NaN equal to NaN.
bool SameFloat(float actual, double expected) {
    // Widening a float to double loses nothing, so `expected` must be the float's exact value: for
    // 1/3 that is 0.3333333432674408, and 0.3333333333333333 would fail. NaN needs its own branch
    // because it is unequal to itself.
    return std::isnan(expected) ? std::isnan(actual) : static_cast<double>(actual) == expected;
}

TEST(AssigneeRuntimeVOTest, RemainingTimeAndProgressAreDividedInSinglePrecision) {
    struct Case {
        const char* name;
        double maxHealth;
        double currentHealth;
        double power;
        double remainingTime;
        double progress;
    };
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    // Remaining time is current health over power, 100 / 3 in the first row; progress is current
    // over maximum health, 100 / 300, so it falls as mining goes on. In the third row 1.3 becomes
    // a float slightly below 1.3 before the division, giving 0.4333333075; dividing as doubles and
    // narrowing afterwards would give 0.4333333373. Zero divisors follow IEEE rules: 5 / 0 is
    // infinity, 0 / 0 is NaN.
    const std::array kCases{
        Case{"a third of the way per second", 300.0, 100.0, 3.0, 33.33333206176758, 0.3333333432674408},
        Case{"two thirds left", 3.0, 2.0, 1.0, 2.0, 0.6666666865348816},
        Case{"health narrowed before dividing", 3.0, 1.3, 3.0, 0.43333330750465393, 0.43333330750465393},
        Case{"no power", 10.0, 5.0, 0.0, kInfinity, 0.5},
        Case{"nothing left, no power, no health", 0.0, 0.0, 0.0, kNaN, kNaN},
    };
    for (const Implementation& implementation : kImplementations) {
        for (const Case& c : kCases) {
            SCOPED_TRACE(std::string(implementation.name) + ": " + c.name);
            const auto assignee = implementation.make();
            // Maximum first: setting it may also refill the current health, as the rock test
            // suggests, and would then overwrite the row's value.
            assignee->SetMaxHealth(c.maxHealth);
            assignee->SetCurrentHealth(c.currentHealth);
            assignee->SetAssignorTotalPower(c.power);

            EXPECT_TRUE(SameFloat(assignee->RemainingTime(), c.remainingTime)) << assignee->RemainingTime();
            EXPECT_TRUE(SameFloat(assignee->MiningProgress(), c.progress)) << assignee->MiningProgress();
        }
    }
}

TEST(AssigneeRuntimeVOTest, HealthOfExactlyZeroMarksMiningCompletedForGood) {
    struct Case {
        const char* name;
        std::function<void(IAssigneeData&)> steps;
        bool completed;
    };
    // The third row shows completion outliving later positive health. The last row needs the
    // comparison made in double, since 1e-300 narrowed to float becomes 0.
    const std::array kCases{
        Case{"current health 0", [](IAssigneeData& a) { a.SetCurrentHealth(0.0); }, true},
        Case{"maximum health 0", [](IAssigneeData& a) { a.SetMaxHealth(0.0); }, true},
        Case{"health again after 0",
             [](IAssigneeData& a) {
                 a.SetCurrentHealth(0.0);
                 a.SetMaxHealth(20.0);
                 a.SetCurrentHealth(7.0);
             },
             true},
        Case{"almost 0", [](IAssigneeData& a) { a.SetCurrentHealth(1e-300); }, false},
    };
    for (const Implementation& implementation : kImplementations) {
        for (const Case& c : kCases) {
            SCOPED_TRACE(std::string(implementation.name) + ": " + c.name);
            const auto assignee = implementation.make();
            c.steps(*assignee);

            EXPECT_EQ(assignee->HasMiningCompleted(), c.completed);
        }
    }
}

TEST(AssigneeRuntimeVOTest, AgentsAreListedOnceAndUnlistedOnlyWhenListed) {
    GateRuntimeVO gate;

    gate.AssignEntity("miner_a");
    gate.AssignEntity("miner_a");
    gate.AssignEntity("miner_b");
    gate.UnAssignEntity("miner_unknown");
    // `ElementsAre` checks order too: ids stay in order of assignment, the repeat adds nothing and
    // the unknown id is ignored.
    EXPECT_THAT(gate.GetAssignorEntityRuntimeIdList(), ElementsAre("miner_a", "miner_b"));

    gate.UnAssignEntity("miner_a");
    EXPECT_THAT(gate.GetAssignorEntityRuntimeIdList(), ElementsAre("miner_b"));
}

TEST(AssigneeRuntimeVOTest, AgentForgetsItsWorkWhateverIdItIsToldToLeave) {
    AgentRuntimeVO agent;

    agent.AssignToEntity("rock_7", EntityType::Resource);
    ASSERT_NE(agent.GetAssigneeData(), nullptr);
    EXPECT_EQ(agent.GetAssigneeData()->runtimeId, "rock_7");
    EXPECT_EQ(agent.GetAssigneeData()->entityType, EntityType::Resource);

    // The agent works on `rock_7`, yet leaving `gate_2` clears its work: the id does not have to
    // match.
    agent.UnAssignFromEntity("gate_2");
    EXPECT_EQ(agent.GetAssigneeData(), nullptr);
}

}  // namespace
}  // namespace quarry
