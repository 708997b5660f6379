/*
 * Checks how saved links between agents and rocks become live assignments again when
 * InitEntityAssignments is dispatched. A link is saved twice, as the assignee in the agent's
 * record and as an id in the rock's list, and the two halves can disagree or point at something
 * that is not on the grid. Tests place entities, write the saved halves they need, then call
 * RestoreAssignments and read the value objects, the mining power and the error count. One test
 * instead makes live assignments and checks that creating another agent does not disturb them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gameplay/support/AgentFixture.hpp"
#include "model/config/LevelNodeEntityData.hpp"
#include "model/config/LevelResourceEntityData.hpp"
#include "model/config/ResourceConfigVO.hpp"

namespace quarry::testing_gameplay {
namespace {

/// Entities placed as a level load leaves them (value objects idle), with links written only into their saved
/// records, as a save of an earlier run holds them; then the assignments are restored.
class AssignmentRestoreTest : public AgentFixture {
public:
    // This and the helpers below are public because the lambdas in the table of bad links call
    // them from outside the class.
    [[nodiscard]] std::shared_ptr<IPlayerModel> Player() const { return Get<IPlayerModel>(); }
    /// The saved link of both records, as an assignment writes it.
    void SaveLink(const AgentRuntimeVO& agent, const std::string& assigneeId) const {
        // Bypasses the assignment signals, so neither value object learns of the link until the
        // restore runs.
        Get<IPlayerModel>()->AssignEntity<AgentRuntimeVO, ResourceRuntimeVO>(agent.RuntimeId(), assigneeId);
    }
    std::shared_ptr<AgentRuntimeVO> AddIdleAgent(std::int32_t level, Vector2Int nodeId) {
        // The config id is derived from the level, so level 2 asks for "agent_level_2"; the level
        // passed must be a configured one.
        return AddEntity<PlayerAgentData, FakeAgentView>(*Agents(), "agent_level_" + std::to_string(level), nodeId,
                                                         "entity_1x1", level);
    }
    /// An agent's saved record with no value object, linked to the rock in its own record only.
    void SaveLinkOfAnAgentNotOnTheGrid(const std::string& rockId) const {
        const auto config = Agents()->GetConfigVO("agent_level_2");
        LevelNodeEntityData placement;
        placement.configId = config->configId;
        placement.nodeId = {1, 2};
        const auto record = Get<IPlayerModel>()->AddPlayerEntityData<PlayerAgentData>(*config, placement);
        // Just the agent's half is written and the rock's list stays empty, so this record is the
        // single thing the restore can complain about.
        record->AssignToEntity(rockId, EntityType::Resource);
    }
    /// A rock's saved record with no value object: it was mined out before the game was closed.
    std::shared_ptr<PlayerResourceData> SaveMinedOutRock(Vector2Int nodeId) const {
        const auto config = Get<IResourceListModel>()->GetConfigVO("rock_normal_stone");
        LevelResourceEntityData placement;
        placement.configId = config->configId;
        placement.nodeId = nodeId;
        return Get<IPlayerModel>()->AddPlayerEntityData<PlayerResourceData>(*config, placement);
    }
    /// The lines of setting up are forgotten first.
    void RestoreAssignments() {
        // Needed for exact error counts: what is counted afterwards comes from the restore alone.
        log.Clear();
        Get<GameSignals>()->InitEntityAssignments.Dispatch();
    }
};

TEST_F(AssignmentRestoreTest, SavedLinksAndPowerComeBack) {
    const auto rock = AddRock({3, 3});
    const auto first = AddIdleAgent(1, {4, 3});
    const auto second = AddIdleAgent(2, {3, 4});
    SaveLink(*first, rock->RuntimeId());
    SaveLink(*second, rock->RuntimeId());

    RestoreAssignments();

    EXPECT_EQ(WorksOn(*first), rock->RuntimeId());
    EXPECT_EQ(WorksOn(*second), rock->RuntimeId());
    // The list follows the order in which the links were saved.
    EXPECT_EQ(rock->GetAssignorEntityRuntimeIdList(),
              (std::vector<std::string>{first->RuntimeId(), second->RuntimeId()}));
    // 2.0 from the level 1 agent plus 3.0 from the level 2 agent.
    EXPECT_EQ(rock->AssignorTotalPower(), 5.0);
    EXPECT_EQ(ErrorCount(), 0U);
}

TEST_F(AssignmentRestoreTest, AgentWhoseAssigneeIsGoneStaysIdleAndKeepsItsSavedLinkSilently) {
    const auto agent = AddIdleAgent(1, {4, 3});
    // Links the agent to an id that no rock has, in the agent's record and nowhere else.
    Get<IPlayerModel>()
        ->GetPlayerEntityData<PlayerAgentData>(agent->RuntimeId())
        ->AssignToEntity("rock-of-a-finished-level", EntityType::Resource);

    RestoreAssignments();

    EXPECT_EQ(WorksOn(*agent), "idle");
    // The value object is idle but the saved link is left alone, so after a restore the two may
    // differ.
    EXPECT_EQ(SavedAgent(*agent)->GetAssigneeData()->runtimeId, "rock-of-a-finished-level");
    // A missing assignee is a normal outcome and logs nothing, in contrast to an agent record
    // without an agent, which is an error below.
    EXPECT_EQ(ErrorCount(), 0U);
}

TEST_F(AssignmentRestoreTest, CreatingAnotherAgentLeavesLinksPowerAndHealthAsTheyAre) {
    const auto rock = AddRock({3, 3});
    const auto first = CreateAgent(1, {4, 3});
    const auto second = CreateAgent(2, {3, 4});
    Assign(first, rock);
    Assign(second, rock);
    // Half health, so that a reset to the maximum would be noticed; a full rock would look the
    // same before and after.
    Get<IResourceListModel>()->SetEntityCurrentHealth(rock->RuntimeId(), rock->MaxHealth() / 2.0);
    const double health = rock->CurrentHealth();

    CreateAgent(3, {1, 1});

    EXPECT_EQ(rock->GetAssignorEntityRuntimeIdList(),
              (std::vector<std::string>{first->RuntimeId(), second->RuntimeId()}));
    // Applying the existing links a second time could show up here as a doubled 10.0, or as
    // repeated ids in the list above.
    EXPECT_EQ(rock->AssignorTotalPower(), 5.0);
    EXPECT_EQ(rock->CurrentHealth(), health);
    EXPECT_EQ(WorksOn(*first), rock->RuntimeId());
    EXPECT_EQ(Get<IPlayerModel>()
                  ->GetPlayerEntityData<PlayerResourceData>(rock->RuntimeId())
                  ->GetAssignorEntityRuntimeIdList()
                  .size(),
              2U);
}

// --- Saves cut between two writes, or from another build ---

struct BadSavedLink {
    const char* name;
    /// Writes the broken part beside the good link the row's level also holds.
    std::function<void(AssignmentRestoreTest&)> save;
    // Part of the single error line expected for the broken link.
    const char* line;
};

class BadSavedLinkTest : public AssignmentRestoreTest, public testing::WithParamInterface<BadSavedLink> {};

TEST_P(BadSavedLinkTest, IsSkippedWithOneLineAndItsRecordsLeftWhileTheGoodLinkIsRestored) {
    const auto rock = AddRock({3, 3});
    const auto agent = AddIdleAgent(1, {4, 3});
    SaveLink(*agent, rock->RuntimeId());
    // Has to follow the good rock's creation, because one row takes the first resource record and
    // expects it to be that rock.
    GetParam().save(*this);

    RestoreAssignments();

    EXPECT_EQ(ErrorCount(), 1U);
    EXPECT_TRUE(log.Contains(GetParam().line));
    EXPECT_EQ(WorksOn(*agent), rock->RuntimeId());
    // The level 1 agent's 2.0 alone; nothing from the broken link may add to it.
    EXPECT_EQ(rock->AssignorTotalPower(), 2.0);
}

// The rows cover the three ways a link can lose an end: a rock missing from the grid, a listed
// agent missing from it, and an agent's record whose agent is missing.
INSTANTIATE_TEST_SUITE_P(
    AtRestore, BadSavedLinkTest,
    testing::Values(BadSavedLink{"MinedOutRockStillListingAnAgent",
                                 [](AssignmentRestoreTest& test) {
                                     const auto gone = test.SaveMinedOutRock({1, 1});
                                     // The agent is on the grid and its own record names no
                                     // assignee, so the rock is the sole missing part.
                                     gone->AssignEntity(test.AddIdleAgent(2, {1, 2})->RuntimeId());
                                 },
                                 "lists agents but is not on the grid"},
                    BadSavedLink{"RockListingAnAgentThatIsNotOnTheGrid",
                                 [](AssignmentRestoreTest& test) {
                                     // Adds the unknown id to the good rock's record, beside the
                                     // valid one, so one list holds an entry to restore and an
                                     // entry to skip.
                                     test.Player()->GetPlayerEntityDataList<PlayerResourceData>().front()->AssignEntity(
                                         "agent-of-another-build");
                                 },
                                 "lists agent agent-of-another-build, who is not on the grid"},
                    BadSavedLink{"AgentRecordWithoutAnAgent",
                                 [](AssignmentRestoreTest& test) {
                                     // Here the rock is on the grid and the agent is not.
                                     test.SaveLinkOfAnAgentNotOnTheGrid(test.AddRock({1, 1})->RuntimeId());
                                 },
                                 "works on something but is not on the grid"}),
    [](const testing::TestParamInfo<BadSavedLink>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quarry::testing_gameplay
