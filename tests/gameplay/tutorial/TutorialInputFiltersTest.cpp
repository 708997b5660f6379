/*
 * Drives pointer presses, drags and releases on the selection fixture's grid with one tutorial
 * command bound into the sequence, and checks what that command lets through. Press rows end in
 * the shared `selection`, which either holds the placed entity or stays inactive. Release tests
 * first press and drag a miner, then clear `heard`, so that the lines left there tell only what
 * the release did. The command has to be bound before the pointer moves, and entities have to
 * stand on their nodes before the press. Where a miner ends up is read back from the grid's
 * record.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "gameplay/selection/SelectionFixture.hpp"
#include "gameplay/tutorial/CheckNodeSelectorWithoutScreenRaycastCommand.hpp"
#include "gameplay/tutorial/HasReleaseNodeIsValidAgentDragTutorialCommand.hpp"
#include "gameplay/tutorial/HasReleaseNodeIsValidCollectResourceCoinsTutorialCommand.hpp"
#include "gameplay/tutorial/ReleaseAgentsToMergeCommand.hpp"
#include "gameplay/tutorial/SelectAgentBubbleCommand.hpp"
#include "gameplay/tutorial/SelectAgentsCommand.hpp"

namespace quarry {
namespace {

using Lines = std::vector<std::string>;

/// The selection fixture with the pointer's sequences bound as the game binds them; a row binds a tutorial filter
/// first in one of them.
class TutorialInputFiltersTest : public testing_gameplay::SelectionFixture {
protected:
    // Runs before a test body, so the sequences are already bound when a test adds its filter.
    TutorialInputFiltersTest() { BindPointerSequences(); }
};

// Which tutorial press command a row binds; `BindFilter` turns the value into the command type.
enum class Filter { AnyPickable, AgentsOnly, BubblesOnly };
// What is put on the pressed node before the press; `Nothing` leaves the node empty.
enum class Standing { Agent, Bubble, Coin, Rock, Nothing };

struct PressRow {
    const char* name;
    Filter filter;
    Standing standing;
    // Whether the pointer is put over a control before the press. "AnyAgent" and
    // "AnyAgentThroughTheBlocker" differ only in this flag and both pick, so a control does not
    // stop that filter.
    bool overAControl;
    // Whether the press ends with the placed entity selected; if false, the selection has to stay
    // inactive and empty.
    bool picks;
};
// GoogleTest finds this by argument lookup and prints the row's name instead of the raw bytes of
// the struct when a test fails.
void PrintTo(const PressRow& row, std::ostream* out) {
    *out << row.name;
}

class TutorialPressFilterTest : public TutorialInputFiltersTest, public testing::WithParamInterface<PressRow> {
protected:
    // The command is a template argument, so a row cannot carry it as a value and the switch picks
    // it at run time. Call it once per test, before `Press`.
    void BindFilter(Filter filter) {
        switch (filter) {
            case Filter::AnyPickable:
                BindPress<CheckNodeSelectorWithoutScreenRaycastCommand>();
                break;
            case Filter::AgentsOnly:
                BindPress<SelectAgentsCommand>();
                break;
            case Filter::BubblesOnly:
                BindPress<SelectAgentBubbleCommand>();
                break;
        }
    }
    // Gives back the entity as its common interface, so that the test can compare it with the
    // selection whatever its kind. For `Standing::Nothing` the result is null and the grid is left
    // alone.
    std::shared_ptr<IEntityRuntimeVO> Place(Standing standing, Vector2Int nodeId) {
        switch (standing) {
            case Standing::Agent:
                return PlaceAgent(nodeId);
            case Standing::Bubble:
                return PlaceBubble(nodeId);
            case Standing::Coin:
                return PlaceCoin(nodeId);
            case Standing::Rock:
                return PlaceRock(nodeId);
            case Standing::Nothing:
                break;
        }
        return nullptr;
    }
};

TEST_P(TutorialPressFilterTest, PicksOnlyWhatTheStepAccepts) {
    const PressRow& row = GetParam();
    BindFilter(row.filter);
    const auto entity = Place(row.standing, {1, 1});
    // Has to come before the press, which is the action meant to happen over the control.
    if (row.overAControl) {
        PressOverAControl();
    }

    Press({1, 1});

    // Two pointers are compared, so the selection must hold the very entity that was placed, not
    // an equal one.
    if (row.picks) {
        EXPECT_EQ(selection->SelectableEntityRuntimeVO, entity);
    } else {
        EXPECT_FALSE(selection->IsActive());
        EXPECT_EQ(selection->SelectableEntityRuntimeVO, nullptr);
    }
}

// Each filter meets each of the five standings at least once. "AgentsBubble", for example, puts a
// bubble on (1, 1), binds `SelectAgentsCommand` and expects no selection, while "BubblesBubble"
// with the bubble filter expects one. The names become test name suffixes, so they have to be
// unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Rows, TutorialPressFilterTest,
    testing::Values(PressRow{"AnyAgent", Filter::AnyPickable, Standing::Agent, false, true},
                    PressRow{"AnyAgentThroughTheBlocker", Filter::AnyPickable, Standing::Agent, true, true},
                    PressRow{"AnyBubble", Filter::AnyPickable, Standing::Bubble, true, true},
                    PressRow{"AnyCoin", Filter::AnyPickable, Standing::Coin, true, true},
                    PressRow{"AnyRockCannotBePicked", Filter::AnyPickable, Standing::Rock, true, false},
                    PressRow{"AnyEmptyNode", Filter::AnyPickable, Standing::Nothing, true, false},
                    PressRow{"AgentsAgent", Filter::AgentsOnly, Standing::Agent, true, true},
                    PressRow{"AgentsAgentOffTheControls", Filter::AgentsOnly, Standing::Agent, false, true},
                    PressRow{"AgentsBubble", Filter::AgentsOnly, Standing::Bubble, true, false},
                    PressRow{"AgentsCoin", Filter::AgentsOnly, Standing::Coin, false, false},
                    PressRow{"AgentsRock", Filter::AgentsOnly, Standing::Rock, true, false},
                    PressRow{"AgentsEmptyNode", Filter::AgentsOnly, Standing::Nothing, true, false},
                    PressRow{"BubblesBubble", Filter::BubblesOnly, Standing::Bubble, true, true},
                    PressRow{"BubblesBubbleOffTheControls", Filter::BubblesOnly, Standing::Bubble, false, true},
                    PressRow{"BubblesAgent", Filter::BubblesOnly, Standing::Agent, true, false},
                    PressRow{"BubblesCoin", Filter::BubblesOnly, Standing::Coin, true, false},
                    PressRow{"BubblesRock", Filter::BubblesOnly, Standing::Rock, false, false},
                    PressRow{"BubblesEmptyNode", Filter::BubblesOnly, Standing::Nothing, true, false}),
    [](const testing::TestParamInfo<PressRow>& info) { return std::string(info.param.name); });

// Which of the two release commands with fixed nodes a row binds.
enum class ReleaseFilter { Drag, Claim };

struct ReleaseRow {
    const char* name;
    ReleaseFilter filter;
    /// Where the miner is let go; nothing lets it go off the grid.
    std::optional<Vector2Int> dropOn;
    // True if the miner may stay on `dropOn`; such a row needs a node, because the test then
    // dereferences it.
    bool passes;
};
void PrintTo(const ReleaseRow& row, std::ostream* out) {
    *out << row.name;
}

class TutorialFixedNodeReleaseTest : public TutorialInputFiltersTest, public testing::WithParamInterface<ReleaseRow> {};

// The test puts down only the miner; the rock that the row names speak of is not placed here, so
// the outcome hangs on the node alone.
TEST_P(TutorialFixedNodeReleaseTest, LetsTheMinerGoOnlyOnTheHintedNodes) {
    const ReleaseRow& row = GetParam();
    if (row.filter == ReleaseFilter::Drag) {
        BindRelease<HasReleaseNodeIsValidAgentDragTutorialCommand>();
    } else {
        BindRelease<HasReleaseNodeIsValidCollectResourceCoinsTutorialCommand>();
    }
    const auto agent = PlaceAgent({0, 0});
    Press({0, 0});
    // A row without a node drags to a ground point at negative coordinates, which lies outside the
    // grid.
    DragTo(row.dropOn ? Ground(*row.dropOn) : engine::Vector3{-5.0f, 0.0f, -5.0f});
    // Drops the lines of the press and the drag; the exact comparison below would fail with them.
    heard.clear();

    Release();

    const std::string id = agent->RuntimeId();
    if (row.passes) {
        // The whole list is compared, so an extra, missing or reordered line fails the row.
        EXPECT_EQ(heard, (Lines{"hide target " + id, "drag stopped " + id, "hide highlight " + id, "search " + id}));
        EXPECT_EQ(RecordedOn(*row.dropOn), agent);
    } else {
        // Guards the three index reads below. Lines after "failed" are left open on purpose, since
        // only the first three are compared.
        ASSERT_GE(heard.size(), 3U);
        EXPECT_EQ((Lines{heard[0], heard[1], heard[2]}), (Lines{"hide target " + id, "drag stopped " + id, "failed"}));
        EXPECT_EQ(RecordedOn({0, 0}), agent) << "back on its start node";
    }
    EXPECT_FALSE(selection->IsActive());
}

// The drag rows accept (1, 2) and (1, 3) but neither (1, 4) nor (0, 3), so sharing a row or a
// column is not enough. The claim rows do accept that: (5, 3) shares row 3 and (1, 4) shares
// column 1, while (5, 2) shares neither.
INSTANTIATE_TEST_SUITE_P(
    Rows, TutorialFixedNodeReleaseTest,
    testing::Values(ReleaseRow{"DragBelowTheRock", ReleaseFilter::Drag, Vector2Int{1, 2}, true},
                    ReleaseRow{"DragOnTheRocksNode", ReleaseFilter::Drag, Vector2Int{1, 3}, true},
                    ReleaseRow{"DragAboveTheRock", ReleaseFilter::Drag, Vector2Int{1, 4}, false},
                    ReleaseRow{"DragInTheRocksRowOnly", ReleaseFilter::Drag, Vector2Int{0, 3}, false},
                    ReleaseRow{"DragOffTheGrid", ReleaseFilter::Drag, std::nullopt, false},
                    ReleaseRow{"ClaimInTheRocksRow", ReleaseFilter::Claim, Vector2Int{5, 3}, true},
                    ReleaseRow{"ClaimInTheRocksColumn", ReleaseFilter::Claim, Vector2Int{1, 4}, true},
                    ReleaseRow{"ClaimElsewhere", ReleaseFilter::Claim, Vector2Int{5, 2}, false},
                    ReleaseRow{"ClaimOffTheGrid", ReleaseFilter::Claim, std::nullopt, false}),
    [](const testing::TestParamInfo<ReleaseRow>& info) { return std::string(info.param.name); });

// Pointer and highlight part ways here: the pointer is over the rock on (1, 3), an accepted node,
// but the highlight sits on (2, 3), which is not accepted. The release has to follow the highlight
// and fail.
TEST_F(TutorialInputFiltersTest, DragFilterTestsTheHighlightedFreeNodeBesideARockRatherThanTheRock) {
    BindRelease<HasReleaseNodeIsValidAgentDragTutorialCommand>();
    static_cast<void>(PlaceRock({1, 3}));
    const auto agent = PlaceAgent({1, 0});
    Press({1, 0});
    DragTo(Vector2Int{1, 3});
    // Stops the test before the next line dereferences an empty highlight.
    ASSERT_TRUE(selection->HighlightedNode);
    ASSERT_EQ(selection->HighlightedNode->id, (Vector2Int{2, 3})) << "the free node the highlight picked";
    heard.clear();

    Release();

    EXPECT_EQ(Heard("failed"), Lines{"failed"}) << "(2, 3) is not a drag node, though the rock's (1, 3) is";
    EXPECT_EQ(Heard("assign"), Lines{});
    EXPECT_EQ(RecordedOn({1, 0}), agent);
}

TEST_F(TutorialInputFiltersTest, MergeFilterLetsAMinerGoOnlyOntoAnotherMiner) {
    BindRelease<ReleaseAgentsToMergeCommand>();
    const auto target = PlaceAgent({3, 2});
    const auto dragged = PlaceAgent({0, 0});

    // Neither node holds a miner, (2, 2) being right beside the target. Each failed release puts
    // the miner back on (0, 0), which is what lets the next round press there again.
    for (const Vector2Int elsewhere : {Vector2Int{2, 2}, Vector2Int{4, 4}}) {
        Press({0, 0});
        DragTo(elsewhere);
        heard.clear();
        Release();
        EXPECT_EQ(Heard("failed"), Lines{"failed"});
        EXPECT_EQ(RecordedOn({0, 0}), dragged);
    }

    Press({0, 0});
    DragTo(Vector2Int{3, 2});
    heard.clear();
    Release();

    // The trailing space in the filter matches both lines, the merge itself and its event. The
    // dragged miner's id comes first, the target's second.
    EXPECT_EQ(Heard("merge "), (Lines{"merge " + dragged->RuntimeId() + " " + target->RuntimeId(), "merge event 2"}));
    EXPECT_EQ(Heard("failed"), Lines{});
}

// The node (1, 2) is one the drag filter accepts, as "DragBelowTheRock" shows, so only the view's
// flag can hold this miner back.
TEST_F(TutorialInputFiltersTest, AMinerThatCannotBeDraggedEndsTheReleaseAfterTheMarkerAndTheStop) {
    BindRelease<HasReleaseNodeIsValidAgentDragTutorialCommand>();
    const auto agent = PlaceAgent({0, 0});
    Press({0, 0});
    DragTo(Vector2Int{1, 2});
    // Set after the drag, so that the press and the drag still run as usual and only the release
    // sees the change.
    ViewOf(*agent)->canDrag = false;
    heard.clear();

    Release();

    // Comparing the full list also proves that neither "failed" nor a search line follows.
    EXPECT_EQ(heard, (Lines{"hide target " + agent->RuntimeId(), "drag stopped " + agent->RuntimeId()}));
    EXPECT_EQ(RecordedOn({1, 2}), nullptr);
}

}  // namespace
}  // namespace quarry
