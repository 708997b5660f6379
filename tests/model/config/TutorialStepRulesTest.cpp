/*
 * Tests the tutorial's grid-node checks and the validator rules for tutorial steps. The validator
 * cases load the full config set: one expects no problems at all, the other damages a single thing
 * per row, runs ConfigDataValidator and compares the tutorial lines it logs. Since the damage is
 * applied to loaded data, the expected step numbers, levels and nodes depend on the content of
 * that data and must follow it when it changes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log/CaptureLogSink.hpp"
#include "model/config/ConfigDataSet.hpp"
#include "model/config/ConfigDataValidator.hpp"
#include "model/config/LevelSceneVO.hpp"
#include "model/config/TutorialGridNodes.hpp"
#include "model/config/TutorialStepTypes.hpp"

namespace quarry {
namespace {

// Searches all scenes for the level whose own number matches, not for a place in a list. The
// reference leads into the data set, so edits through it are seen by the validator. An unknown
// number throws, so a row cannot silently damage nothing.
LevelVO& LevelOf(ConfigDataSet& data, int index) {
    for (const auto& scene : data.levels->list) {
        for (const auto& level : scene->levelList) {
            if (level->level == index) {
                return *level;
            }
        }
    }
    throw std::out_of_range("no level " + std::to_string(index));
}

// The index is the place in the list, which is not the same as stepId once a row has changed that
// id.
TutorialStepVO& StepOf(ConfigDataSet& data, std::size_t index) {
    return data.tutorial->list.at(index);
}

TEST(TutorialGridNodesTest, DragAndClaimTestsTakeTheFirstLevelsHintedRock) {
    struct Case {
        Vector2Int node;
        bool drag;
        bool claim;
    };
    // The claim test is the wider one: (1, 4) and (5, 3) pass it but fail the drag test, and no
    // row passes drag without claim. Neighbours mark the edges, such as (5, 3) passing claim where
    // (5, 2) fails both.
    const Case cases[] = {
        {{1, 2}, true, true},  {{1, 3}, true, true},     {{1, 4}, false, true},    {{0, 3}, false, true},
        {{5, 3}, false, true}, {{1, 7}, false, true},    {{5, 2}, false, false},   {{2, 2}, false, false},
        {{1, 1}, false, true}, {{12, 13}, false, false}, {{12, 12}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.node));
        EXPECT_EQ(TutorialGridNodes::PassesDragTest(c.node), c.drag);
        EXPECT_EQ(TutorialGridNodes::PassesClaimTest(c.node), c.claim);
    }
}

TEST(TutorialStepRulesTest, ShippedStepsPassOnTheShippedLevels) {
    const ConfigDataSet data = ConfigDataSet::LoadAll();
    ASSERT_TRUE(data.tutorial);
    // The table of broken steps below reaches up to place 8, so a list of another length would
    // upset its rows too.
    ASSERT_EQ(data.tutorial->list.size(), 9U);
    engine::CaptureLogSink log;

    EXPECT_EQ(ConfigDataValidator(data).Run(), 0U);
}

// One row: a label for the failure trace, an edit that breaks the data, and the complete tutorial
// lines expected from it, in order and without the validator's prefix.
struct BrokenStep {
    const char* name;
    std::function<void(ConfigDataSet&)> damage;
    std::vector<std::string> lines;
};

TEST(TutorialStepRulesTest, EachBrokenRuleIsOneLineNamingTheStepAndItsLevel) {
    // The step named in a line need not be the one edited. Changing step 2 into an agent-bubble
    // step leaves step 3 without its hire, and changing step 5 leaves the blocker of step 4 in
    // place. One edit may also break two steps: clearing level 1's stations hits steps 6 and 8.
    // Lines print the step's id, so the first row reads step 7 at place 2.
    const BrokenStep cases[] = {
        {"id not its place",
         [](ConfigDataSet& d) { StepOf(d, 2).stepId = 7; },
         {"tutorial step 7 on level 0: its id is not its place 2 in the list"}},
        {"level not listed",
         [](ConfigDataSet& d) { StepOf(d, 8).level = 99; },
         {"tutorial step 8 on level 99: the level is not listed"}},
        {"level going back",
         [](ConfigDataSet& d) { StepOf(d, 8).level = 0; },
         {"tutorial step 8 on level 0: its level is below an earlier step's"}},
        {"unknown class",
         [](ConfigDataSet& d) { StepOf(d, 1).tutorialType = "Runtime.Entity.Tutorial.Actions.Nope"; },
         {"tutorial step 1 on level 0: there is no step class \"Runtime.Entity.Tutorial.Actions.Nope\""}},
        {"merge without a hire before it",
         [](ConfigDataSet& d) { StepOf(d, 2).tutorialType = std::string(TutorialStepTypes::kOpenAgentBubble); },
         {"tutorial step 3 on level 0: a merge step must come right after a hire step of its level"}},
        {"drag leaving the blocker open",
         [](ConfigDataSet& d) { StepOf(d, 5).tutorialType = std::string(TutorialStepTypes::kBuyAgent); },
         {"tutorial step 4 on level 0: no later step of its level takes the canvas blocker away"}},
        {"hinted rock elsewhere",
         [](ConfigDataSet& d) {
             // Seen from the slot at (1, 0), a rock at (2, 4) has squared distance 1 + 16 = 17 and
             // one at (3, 3) has 4 + 9 = 13. After the move the lines therefore name the rock at
             // (3, 3), once for each of the two steps that depend on it.
             LevelOf(d, 0).resourceDataList[0]->nodeId = {2, 4};
         },
         {"tutorial step 4 on level 0: the Normal rock at (3, 3) nearest to the slot at (1, 0) does not fit the drag "
          "and claim nodes",
          "tutorial step 5 on level 0: the Normal rock at (3, 3) nearest to the slot at (1, 0) does not fit the drag "
          "and claim nodes"}},
        {"no station for gold or manager",
         [](ConfigDataSet& d) { LevelOf(d, 1).stationDataList.clear(); },
         {"tutorial step 6 on level 1: the gold step's level has no station",
          "tutorial step 8 on level 1: the manager step's level has no Production station of card type 0"}},
        {"no forge",
         [](ConfigDataSet& d) { LevelOf(d, 1).forgeDataList.clear(); },
         {"tutorial step 7 on level 1: the upgrade step's level has no forge"}},
        {"no chest gives the manager card",
         [](ConfigDataSet& d) { d.chestRewards->_list.clear(); },
         {"tutorial step 8 on level 1: no chest up to its level gives the Production station's card"}},
    };
    for (const BrokenStep& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row needs an undamaged set, so the data is loaded again instead of being repaired
        // after the previous row.
        ConfigDataSet data = ConfigDataSet::LoadAll();
        c.damage(data);
        // Created after loading and damaging, so the entries come from the validator run.
        engine::CaptureLogSink log;

        static_cast<void>(ConfigDataValidator(data).Run());

        std::vector<std::string> tutorialLines;
        for (const engine::LogEntry& entry : log.Entries()) {
            // Damage such as an emptied list may also concern rules outside the tutorial; lines
            // without this phrase are left out of the comparison.
            if (entry.Line().find("tutorial step") != std::string::npos) {
                tutorialLines.push_back(entry.Line());
            }
        }
        std::vector<std::string> expected;
        for (const std::string& line : c.lines) {
            expected.push_back("ConfigDataValidator => " + line);
        }
        // Comparing whole vectors checks text, order and number of lines, so an unexpected extra
        // tutorial line fails as well.
        EXPECT_EQ(tutorialLines, expected);
    }
}

}  // namespace
}  // namespace quarry
