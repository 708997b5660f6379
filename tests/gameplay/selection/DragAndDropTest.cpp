/*
 * Runs the pointer's press, drag and release sequences on a small grid and checks what the
 * selection rules do at each stage. A press fills the shared selection and may lift an agent off
 * its node, a drag updates the highlighted node, and a release places, merges, swaps or sends back
 * what was picked. The tests read the outcome from two ordered logs: "heard", for what the rules
 * sent, and "journal", for what was done to the views. Table rows arrange the grid before the
 * agent is placed and picked up. The logs pile up within a test, so they are cleared wherever only
 * the later lines matter.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/log/CaptureLogSink.hpp"
#include "gameplay/queries/GetEntityRuntimeVOByNodeIdFunction.hpp"
#include "gameplay/selection/CheckNodeSelectorCommand.hpp"
#include "gameplay/selection/HasReleasedNodeIsValidCommand.hpp"
#include "gameplay/selection/SelectionFixture.hpp"
#include "model/player/SaveLoadStrings.hpp"

namespace quarry {
namespace {

using Lines = std::vector<std::string>;

/// What a tutorial step puts first in the press sequence: hands on whatever stands on the pressed node.
class PressAnywhereStep final : public MVCCommand<> {
public:
    void Inject(toolkit::Injector& injector) override {
        // The point and the function binder come from the injector, so both must be filled in here
        // before Execute reads them.
        MVCCommand::Inject(injector);
        injector.Get(point);
        injector.Get(functions);
    }
    void Execute() override {
        // Retain keeps the step open, so every path below has to close it, with Fail when nothing
        // stands on the node or with Release when something does.
        Retain();
        auto picked =
            functions->Run<std::shared_ptr<IEntityRuntimeVO>, GetEntityRuntimeVOByNodeIdFunction<IEntityRuntimeVO>>(
                GridUtils::CalculateNodeId(point));
        // An empty result ends the sequence here, so the next step is not handed a null entity by
        // this one.
        if (!picked) {
            Fail();
            return;
        }
        Release({toolkit::Value(std::move(picked))});
    }

private:
    engine::Vector3 point;
    std::shared_ptr<IMVCFunctionBinder> functions;
};

/// What a tutorial step puts first in the release sequence: goes on with no highlighted node.
class ReleaseAnywhereStep final : public MVCCommand<> {
public:
    void Execute() override {
        Retain();
        // The null is wrapped as a shared pointer to Node and not as a bare nullptr, so the value
        // still carries the type of a node.
        Release({toolkit::Value(std::shared_ptr<Node>())});
    }
};

/// The selection fixture with the pointer's three sequences bound as the game binds them.
class DragAndDropTest : public testing_gameplay::SelectionFixture {
protected:
    DragAndDropTest() { BindPointerSequences(); }

    /// Presses on the agent and forgets what the press sent.
    void PickUp(const AgentRuntimeVO& agent) {
        // The press leaves the agent selected and lifted. Clearing both logs afterwards lets a
        // test compare whole lists without the "drag begin" and "select" lines, but also drops
        // whatever was logged while the grid was being arranged.
        Press(agent.NodeId());
        heard.clear();
        journal->clear();
    }
};

/// One row of a table: what stands on the grid before the pointer acts.
struct Row {
    const char* name;
    // Called with the live fixture inside the test body, because the table itself is built before
    // a fixture exists.
    std::function<void(DragAndDropTest&)> arrange;
};
class DragAndDropRowTest : public DragAndDropTest, public testing::WithParamInterface<Row> {};
std::string RowName(const testing::TestParamInfo<Row>& info) {
    // GoogleTest makes this part of the test's name, so row names must be unique within a suite
    // and hold no spaces or dashes.
    return info.param.name;
}

class PressThatPicksNothingTest : public DragAndDropRowTest {};

TEST_P(PressThatPicksNothingTest, ChangesNothing) {
    GetParam().arrange(*this);
    // Both values are read after the row's arrangement and before the press, so each row is
    // compared with its own starting state and needs no expected value in the table.
    const bool wasOccupied = IsOccupied({1, 1});
    const auto recorded = RecordedOn({1, 1});

    Press({1, 1});

    EXPECT_FALSE(selection->IsActive());
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(journal->empty());
    EXPECT_EQ(IsOccupied({1, 1}), wasOccupied);
    EXPECT_EQ(RecordedOn({1, 1}), recorded);
}

INSTANTIATE_TEST_SUITE_P(Rows, PressThatPicksNothingTest,
                         testing::Values(Row{"OverAControl",
                                             [](DragAndDropTest& t) {
                                                 t.PressOverAControl();
                                                 // An agent on the pressed node would normally be
                                                 // lifted, so here only the control over the pointer
                                                 // can be what stops the pick.
                                                 static_cast<void>(t.PlaceAgent({1, 1}));
                                             }},
                                         Row{"EmptyNode", [](DragAndDropTest&) {}},
                                         Row{"Decoration",
                                             [](DragAndDropTest& t) {
                                                 t.PlaceDecoration({1, 1});
                                             }},
                                         Row{"Rock",
                                             [](DragAndDropTest& t) {
                                                 static_cast<void>(t.PlaceRock({1, 1}));
                                             }}),
                         RowName);

TEST_F(DragAndDropTest, PressOnAnIdleAgentLiftsItOffTheGrid) {
    const auto agent = PlaceAgent({1, 1});
    const auto neighbour = PlaceAgent({2, 1});

    Press({1, 1});

    EXPECT_EQ(heard, (Lines{"drag begin " + agent->RuntimeId()}));
    EXPECT_EQ(*journal, (Lines{agent->RuntimeId() + " select"}));
    EXPECT_EQ(selection->SelectableEntityRuntimeVO, agent);
    EXPECT_EQ(selection->StartNode, At({1, 1}));
    EXPECT_FALSE(IsOccupied({1, 1}));
    // Lifting clears the grid's record and its occupancy, while the agent list still finds the
    // agent by its start node. That is the state a drag works from, and the one a failed drop has
    // to undo.
    EXPECT_EQ(RecordedOn({1, 1}), nullptr);
    EXPECT_EQ(RecordedOn({2, 1}), neighbour) << "no other record is touched";
    EXPECT_EQ(agents->GetRuntimeData(Vector2Int{1, 1}), agent) << "still listed at its start node";
}

TEST_F(DragAndDropTest, PressOnABubbleOrACoinSelectsItWithoutADragAndTouchesNoOtherRecord) {
    const auto neighbour = PlaceAgent({2, 1});
    const auto bubble = PlaceBubble({1, 1});
    const auto coin = PlaceCoin({1, 2});

    Press({1, 1});
    EXPECT_EQ(selection->SelectableEntityRuntimeVO, bubble);
    // There is no release between the two presses: the second pick simply replaces the first as
    // the selection.
    Press({1, 2});
    EXPECT_EQ(selection->SelectableEntityRuntimeVO, coin);

    EXPECT_EQ(*journal, (Lines{"bubble select", "coin select"}));
    EXPECT_EQ(Heard("drag begin"), Lines{});
    EXPECT_FALSE(IsOccupied({1, 2})) << "the collected coin's node is free";
    EXPECT_EQ(RecordedOn({2, 1}), neighbour);
    EXPECT_TRUE(IsOccupied({2, 1}));
}

/// A drag from (0, 0) over the grid after the row's arrangement: what the rules sent, and the node the drop next
/// to something mined would use.
struct DragRow {
    const char* name;
    std::function<void(DragAndDropTest&)> arrange;
    engine::Vector3 point;
    // Expected lines in order, with '@' where the dragged agent's runtime id belongs, since that
    // id is known only once the test has placed the agent.
    Lines heard;
    // No value means that the selection must hold no highlighted node after the drag.
    std::optional<Vector2Int> highlighted;
};
// GoogleTest calls this when it prints a parameter; without it a failing row would be shown as raw
// bytes.
void PrintTo(const DragRow& row, std::ostream* out) {
    *out << row.name;
}
class DragTest : public DragAndDropTest, public testing::WithParamInterface<DragRow> {};

TEST_P(DragTest, TargetAndHighlightFollowWhatIsUnderThePointer) {
    const DragRow& row = GetParam();
    row.arrange(*this);
    // The agent is placed after the row's own entities, so rows must leave (0, 0) free.
    PickUp(*PlaceAgent({0, 0}));
    const std::string id = selection->SelectableEntityRuntimeVO->RuntimeId();

    DragTo(row.point);

    Lines expected;
    for (const std::string& line : row.heard) {
        const auto at = line.find('@');
        // Swaps the first '@' for the id. In "highlight @ 2,2 arrow to 3,2" it sits at index 10,
        // so the result is the first 10 characters, the id, then everything from index 11. A line
        // without '@' is taken as it is.
        expected.push_back(at == std::string::npos ? line : line.substr(0, at) + id + line.substr(at + 1));
    }
    EXPECT_EQ(heard, expected);
    EXPECT_EQ(selection->HighlightedNode, row.highlighted ? At(*row.highlighted) : nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, DragTest,
    testing::Values(
        // (3, 2) lies Left of (2, 2).
        DragRow{"FreeNodeBesideARock",
                [](DragAndDropTest& t) {
                    // The rock makes (2, 2) a place to work from, so the free node is both the
                    // target and the highlighted node, with the arrow pointing at the rock. The
                    // next row drags to the same point without the rock and gets no highlight.
                    static_cast<void>(t.PlaceRock({3, 2}));
                },
                {2.0f, 0.0f, 2.0f},
                {"target @ 2,2", "hide highlight @", "highlight @ 2,2 arrow to 3,2", "hide target @"},
                Vector2Int{2, 2}},
        DragRow{"FreeNodeBesideNothing",
                [](DragAndDropTest&) {},
                {2.0f, 0.0f, 2.0f},
                {"target @ 2,2", "hide highlight @", "hide highlight @"},
                std::nullopt},
        // The dragged view stands at the point, nearer (2, 2) than any other free node around the rock.
        DragRow{"OverTheRock",
                [](DragAndDropTest& t) {
                    // With node centres on whole coordinates, the squared distance from (2.7, 2.2)
                    // is 0.53 to (2, 2), 0.73 to (3, 3), 1.53 to (3, 1) and 1.73 to (4, 2), so (2,
                    // 2) wins.
                    static_cast<void>(t.PlaceRock({3, 2}));
                },
                {2.7f, 0.0f, 2.2f},
                {"hide target @", "highlight @ 2,2 arrow to 3,2", "hide target @"},
                Vector2Int{2, 2}},
        DragRow{"OverAMinedOutStation",
                [](DragAndDropTest& t) {
                    // At zero health there is nothing left to mine, so the station gets no
                    // highlight beside it, unlike the rock in the row above.
                    t.PlaceStation({3, 2})->SetCurrentHealth(0.0);
                },
                {3.0f, 0.0f, 2.0f},
                {"hide target @", "hide highlight @"},
                std::nullopt},
        DragRow{"OverDecoration",
                [](DragAndDropTest& t) {
                    t.PlaceDecoration({3, 2});
                },
                {3.0f, 0.0f, 2.0f},
                {"hide target @", "hide highlight @"},
                std::nullopt},
        DragRow{"OverAnotherAgent",
                [](DragAndDropTest& t) {
                    // Another agent stays a valid target although its node is taken, because a
                    // drop there merges the two or makes them change places.
                    static_cast<void>(t.PlaceAgent({3, 2}));
                },
                {3.0f, 0.0f, 2.0f},
                {"target @ 3,2", "hide highlight @"},
                std::nullopt},
        DragRow{"OffTheGrid", [](DragAndDropTest&) {}, {9.0f, 0.0f, 9.0f}, {}, std::nullopt}),
    [](const testing::TestParamInfo<DragRow>& info) { return std::string(info.param.name); });

TEST_F(DragAndDropTest, MovingWithinOneNodeRunsNoTargetStepAgain) {
    static_cast<void>(PlaceRock({3, 2}));
    PickUp(*PlaceAgent({0, 0}));
    DragTo({2.0f, 0.0f, 2.0f});
    // Drops the lines of the first move, so that the check below covers the second one alone.
    heard.clear();

    // (2.2, 1.9) still belongs to node (2, 2). The dragging position follows the pointer, but the
    // target and highlight steps depend on a change of node and stay silent.
    DragTo({2.2f, 0.0f, 1.9f});

    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(selection->DraggingPosition, (engine::Vector3{2.2f, 0.0f, 1.9f}));
    EXPECT_EQ(selection->HighlightedNode, At({2, 2}));
}

TEST_F(DragAndDropTest, RockWithoutAFreeNodeHidesTheHighlight) {
    static_cast<void>(PlaceRock({3, 2}));
    // These are the four direct neighbours of the rock at (3, 2). The diagonal nodes stay free, so
    // the test also shows that a diagonal node is not offered as a place to work from.
    for (const Vector2Int around : {Vector2Int{2, 2}, Vector2Int{4, 2}, Vector2Int{3, 1}, Vector2Int{3, 3}}) {
        PlaceDecoration(around);
    }
    PickUp(*PlaceAgent({0, 0}));

    DragTo({3.0f, 0.0f, 2.0f});

    // Heard picks lines by how they begin: the "hide highlight" line counted next is not returned
    // for "highlight".
    EXPECT_EQ(Heard("highlight"), Lines{});
    EXPECT_EQ(Heard("hide highlight").size(), 1U);
}

TEST_F(DragAndDropTest, HighlightNeedsANodeAndSomethingCoveringNodesToPointAt) {
    const auto rock = PlaceRock({3, 2});
    const auto unplaced = PlaceAgent({5, 4});
    // The agent and its view live on, but with its record gone the grid no longer knows any node
    // that it covers.
    gridModel->RemoveEntityNodeData({5, 4});
    // Starts from a set value, so that a refused call which cleared or replaced the highlight
    // would be noticed.
    selection->HighlightedNode = At({0, 0});

    EXPECT_EQ(highlight->Highlight({9, 9}, rock->BaseView()), nullptr) << "no node at that id";
    EXPECT_EQ(highlight->Highlight({2, 2}, unplaced->BaseView()), nullptr) << "it covers no node";
    EXPECT_EQ(selection->HighlightedNode, At({0, 0}));

    // The returned node is the one the arrow points at, (3, 2), while the selection stores the
    // node that was asked for, (2, 2).
    EXPECT_EQ(highlight->Highlight({2, 2}, rock->BaseView()), At({3, 2}));
    EXPECT_EQ(selection->HighlightedNode, At({2, 2}));
    highlight->Disable();
    EXPECT_EQ(selection->HighlightedNode, nullptr);
}

TEST_F(DragAndDropTest, ReleaseOfWhatCannotBeDraggedStopsAtItsFirstStep) {
    const auto tapped = PlaceAgent({1, 1});
    // Must be set before the press. The view can still be selected, but the release then ends
    // without a drop.
    ViewOf(*tapped)->canDrag = false;
    PickUp(*tapped);

    Release();

    EXPECT_EQ(heard, (Lines{"hide target " + tapped->RuntimeId(), "drag stopped " + tapped->RuntimeId()}));
    EXPECT_EQ(selection->SelectableEntityRuntimeVO, tapped) << "it stays the selection until the next pick";
}

TEST_F(DragAndDropTest, PressOnAWorkingAgentTakesItOffItsWorkBeforeTheLift) {
    const auto rock = PlaceRock({2, 1});
    const auto agent = PlaceAgent({1, 1});
    // Assigns through the signal instead of a drop, which leaves the agent on (1, 1) and the
    // selection untouched.
    assignableSignals->AssignToAssignee.Dispatch(agent, rock);
    // Stops the test if the assignment did not take, as the later fall of the power to 0.0 would
    // then prove nothing.
    ASSERT_EQ(rock->AssignorTotalPower(), 1.0);
    heard.clear();

    Press({1, 1});

    // The whole list is compared, so the order counts: the agent has to leave its work before the
    // drag is announced.
    EXPECT_EQ(heard, (Lines{"unassign " + agent->RuntimeId() + " from " + rock->RuntimeId(),
                            "drag begin " + agent->RuntimeId()}));
    EXPECT_EQ(agent->GetAssigneeData(), nullptr);
    EXPECT_EQ(rock->AssignorTotalPower(), 0.0);
    EXPECT_EQ(selection->SelectableEntityRuntimeVO, agent);
}

/// A drop that places nothing: what stands on the grid, and where the agent was dragged before letting go.
struct BackRow {
    const char* name;
    std::function<void(DragAndDropTest&)> arrange;
    engine::Vector3 point;
};
void PrintTo(const BackRow& row, std::ostream* out) {
    *out << row.name;
}
class DropSendsBackTest : public DragAndDropTest, public testing::WithParamInterface<BackRow> {};

TEST_P(DropSendsBackTest, AgentStandsOnItsStartNodeAgainAndLooksForWork) {
    // The arrangement comes before the agent, so a row must keep (0, 0) free both as the starting
    // place and as the node to return to.
    GetParam().arrange(*this);
    const auto agent = PlaceAgent({0, 0});
    PickUp(*agent);
    DragTo(GetParam().point);

    Release();

    EXPECT_FALSE(selection->IsActive());
    EXPECT_TRUE(IsOccupied({0, 0}));
    EXPECT_EQ(RecordedOn({0, 0}), agent);
    EXPECT_EQ(agent->NodeId(), (Vector2Int{0, 0}));
    // Calling back() on an empty vector is undefined, so the test has to stop here if nothing was
    // written.
    ASSERT_FALSE(journal->empty());
    EXPECT_EQ(journal->back(), agent->RuntimeId() + " release 0,0");
    EXPECT_EQ(Heard("search"), (Lines{"search " + agent->RuntimeId()}));
}

INSTANTIATE_TEST_SUITE_P(Rows, DropSendsBackTest,
                         testing::Values(BackRow{"InactiveNode",
                                                 [](DragAndDropTest& t) {
                                                     // The node exists and nothing stands on it; its
                                                     // inactive flag alone makes the drop fail.
                                                     t.At({2, 2})->isActive = false;
                                                 },
                                                 {2, 0, 2}},
                                         BackRow{"Decoration",
                                                 [](DragAndDropTest& t) {
                                                     t.PlaceDecoration({2, 2});
                                                 },
                                                 {2, 0, 2}},
                                         BackRow{"Bubble",
                                                 [](DragAndDropTest& t) {
                                                     // A bubble blocks the drop and sends the agent home,
                                                     // whereas a coin on the node is collected and makes
                                                     // room.
                                                     static_cast<void>(t.PlaceBubble({2, 2}));
                                                 },
                                                 {2, 0, 2}},
                                         BackRow{"RockFullySurrounded",
                                                 [](DragAndDropTest& t) {
                                                     // With all four direct neighbours taken, the rock
                                                     // has no node to highlight, so a drop on it has
                                                     // nowhere to put the agent.
                                                     static_cast<void>(t.PlaceRock({3, 2}));
                                                     for (const Vector2Int around :
                                                          {Vector2Int{2, 2}, Vector2Int{4, 2}, Vector2Int{3, 1},
                                                           Vector2Int{3, 3}}) {
                                                         t.PlaceDecoration(around);
                                                     }
                                                 },
                                                 {3, 0, 2}}),
                         [](const testing::TestParamInfo<BackRow>& info) { return std::string(info.param.name); });

TEST_F(DragAndDropTest, DropOnAFreeNodePlacesTheAgentWhichMinesLeftBeforeUp) {
    // Seen from (2, 2) this rock lies Up and the one at (3, 2) lies Left. The Up rock is placed
    // first, so choosing the Left one cannot come from the order of placement.
    const auto up = PlaceRock({2, 3});
    const auto left = PlaceRock({3, 2});
    const auto agent = PlaceAgent({0, 0});
    PickUp(*agent);
    DragTo(Vector2Int{2, 2});
    heard.clear();

    Release();

    EXPECT_EQ(agent->NodeId(), (Vector2Int{2, 2}));
    // The new node has to reach the saved data as well as the runtime object and the grid record.
    EXPECT_EQ(SavedList(SaveLoadStrings::AGENTS_DATA)[0]["node_id"], (nlohmann::json{{"x", 2}, {"y", 2}}));
    EXPECT_EQ(RecordedOn({2, 2}), agent);
    EXPECT_FALSE(IsOccupied({0, 0}));
    EXPECT_EQ(journal->back(), agent->RuntimeId() + " release 2,2");
    EXPECT_EQ(Heard("assign"), (Lines{"assign " + agent->RuntimeId() + " to " + left->RuntimeId()}));
    static_cast<void>(up);
}

TEST_F(DragAndDropTest, SequencesBoundAgainWithAnotherFirstStepStillWork) {
    const auto agent = PlaceAgent({0, 0});
    // Swaps the first step of both sequences while the fixture is running. The drop must still
    // land on (2, 2), although the release step passes on no highlighted node.
    BindPress<PressAnywhereStep>();
    BindRelease<ReleaseAnywhereStep>();

    Press({0, 0});
    DragTo(Vector2Int{2, 2});
    Release();
    EXPECT_EQ(RecordedOn({2, 2}), agent);

    // Puts the usual first steps back and drags the same agent on from (2, 2) to (4, 1), so a
    // leftover of the replaced binding would show in the second round.
    BindPress<CheckNodeSelectorCommand>();
    BindRelease<HasReleasedNodeIsValidCommand>();
    Press({2, 2});
    DragTo(Vector2Int{4, 1});
    Release();
    EXPECT_EQ(RecordedOn({4, 1}), agent);
    EXPECT_FALSE(selection->IsActive());
}

TEST_F(DragAndDropTest, DropOnACoinCollectsItThenPlacesTheAgentThere) {
    static_cast<void>(PlaceCoin({2, 2}));
    const auto agent = PlaceAgent({0, 0});
    PickUp(*agent);
    DragTo(Vector2Int{2, 2});

    Release();

    // The coin has to be collected before the agent is released onto its node. The agent's own
    // "select" line is missing because PickUp cleared the journal.
    EXPECT_EQ(*journal, (Lines{"coin select", agent->RuntimeId() + " release 2,2"}));
    EXPECT_EQ(RecordedOn({2, 2}), agent);
    EXPECT_TRUE(IsOccupied({2, 2}));
}

TEST_F(DragAndDropTest, DropBackOnItsOwnStartNodePlacesItThereAgain) {
    const auto agent = PlaceAgent({0, 0});
    PickUp(*agent);
    // Goes to another node first, so that coming back to (0, 0) is a real change of node.
    DragTo(Vector2Int{1, 0});
    DragTo(Vector2Int{0, 0});

    Release();

    EXPECT_EQ(RecordedOn({0, 0}), agent);
    EXPECT_TRUE(IsOccupied({0, 0}));
    EXPECT_EQ(Heard("failed"), Lines{});
}

TEST_F(DragAndDropTest, DropOnARockWithItsFreeNodeHighlightedPlacesAndAssignsThere) {
    const auto rock = PlaceRock({3, 2});
    const auto agent = PlaceAgent({0, 0});
    PickUp(*agent);
    // The pointer is over the rock, and the drag has highlighted (2, 2) beside it. The release
    // uses that highlighted node, not the rock's own.
    DragTo({2.7f, 0.0f, 2.2f});
    heard.clear();

    Release();

    EXPECT_EQ(agent->NodeId(), (Vector2Int{2, 2}));
    EXPECT_EQ(RecordedOn({2, 2}), agent);
    EXPECT_EQ(Heard("assign"), (Lines{"assign " + agent->RuntimeId() + " to " + rock->RuntimeId()}));
    EXPECT_EQ(agent->GetAssigneeData()->runtimeId, rock->RuntimeId());
    EXPECT_EQ(selection->HighlightedNode, nullptr);
    EXPECT_FALSE(selection->IsActive());
}

TEST_F(DragAndDropTest, DropOnAnAgentOfTheSameLevelMergesThemIntoTheNextLevel) {
    const auto target = PlaceAgent({3, 2}, 2);
    const auto dragged = PlaceAgent({0, 0}, 2);
    PickUp(*dragged);
    DragTo(Vector2Int{3, 2});
    heard.clear();

    Release();

    // The dragged agent is named first and the target second. Two agents of level 2 give an event
    // for level 3, and the new agent is asked for on the target's node, (3, 2).
    EXPECT_EQ(Heard("merge"), (Lines{"merge " + dragged->RuntimeId() + " " + target->RuntimeId(), "merge event 3"}));
    EXPECT_EQ(Heard("removed"), (Lines{"removed " + dragged->RuntimeId(), "removed " + target->RuntimeId()}));
    EXPECT_EQ(Heard("create"), (Lines{"create miner_3 level 3 at 3,2"}));
    // Both old agents are gone. The creation shows up only as a heard line here, so the list ends
    // up empty and does not hold a new agent.
    EXPECT_TRUE(agents->GetRuntimeDataList().empty());
    EXPECT_FALSE(selection->IsActive());
}

TEST_F(DragAndDropTest, MergeWithoutANextLevelLogsAndKeepsBothAgents) {
    // Has to exist before the dispatch, so that it catches the error line.
    const engine::CaptureLogSink log;
    // The merge is dispatched by hand because a drag cannot get here: dropping one level 3 agent
    // on another makes them change places. The command looks for level 3 + 1 = 4 and finds no
    // config.
    auto merge = std::make_shared<MergeAgentsContainer>();
    merge->selectedAgentRuntimeVO = PlaceAgent({0, 0}, 3);
    merge->targetAgentRuntimeVO = PlaceAgent({1, 0}, 3);
    heard.clear();

    agentSignals->Merge.Dispatch(merge);

    EXPECT_TRUE(
        log.HasLine(engine::LogLevel::Error, "MergeAgentsCommand => Agent Config VO not found by level id - level: 4"));
    EXPECT_EQ(Heard("removed"), Lines{});
    EXPECT_EQ(agents->GetRuntimeDataList().size(), 2U);
}

/// A drop onto an agent that does not merge with the dragged one: the two change places.
struct SwapRow {
    const char* name;
    std::int32_t draggedLevel;
    std::int32_t targetLevel;
    // When set, the target is assigned to the rock before the drag and must be taken off it as
    // part of the swap.
    bool targetWorks;
};
void PrintTo(const SwapRow& row, std::ostream* out) {
    *out << row.name;
}
class SwapTest : public DragAndDropTest, public testing::WithParamInterface<SwapRow> {};

TEST_P(SwapTest, AgentsChangePlacesAndBothLookForWork) {
    const SwapRow& row = GetParam();
    const engine::CaptureLogSink log;
    // Stands right beside (3, 2), where the target can work on it.
    const auto rock = PlaceRock({3, 3});
    const auto target = PlaceAgent({3, 2}, row.targetLevel);
    if (row.targetWorks) {
        assignableSignals->AssignToAssignee.Dispatch(target, rock);
    }
    const auto dragged = PlaceAgent({0, 0}, row.draggedLevel);
    PickUp(*dragged);
    DragTo(Vector2Int{3, 2});
    heard.clear();

    Release();

    Lines expected;
    if (row.targetWorks) {
        expected.push_back("unassign " + target->RuntimeId() + " from " + rock->RuntimeId());
    }
    expected.push_back("search " + dragged->RuntimeId());
    expected.push_back("search " + target->RuntimeId());
    Lines searchAndUnassign;
    // Filters in a single pass to keep the order between the two kinds of line, which separate
    // Heard calls would lose. Searching with rfind from position 0 matches only at the start of
    // the line.
    for (const std::string& line : heard) {
        if (line.rfind("search", 0) == 0 || line.rfind("unassign", 0) == 0) {
            searchAndUnassign.push_back(line);
        }
    }
    EXPECT_EQ(searchAndUnassign, expected);
    // The target slides to the start node of the dragged agent before that agent is released onto
    // the target's node, so the two moves are checked in order.
    EXPECT_EQ(*journal, (Lines{target->RuntimeId() + " slide 0,0 0.2", dragged->RuntimeId() + " release 3,2"}));
    EXPECT_EQ(dragged->NodeId(), (Vector2Int{3, 2}));
    EXPECT_EQ(target->NodeId(), (Vector2Int{0, 0}));
    EXPECT_EQ(RecordedOn({3, 2}), dragged);
    EXPECT_EQ(RecordedOn({0, 0}), target);
    EXPECT_EQ(Heard("merge"), Lines{});
    EXPECT_EQ(log.CountOf(engine::LogLevel::Error), 0U);
}

// The rows cover the two reasons for not merging: different levels (2 and 3, 1 and 2), and equal
// levels with no next one (3 and 3).
INSTANTIATE_TEST_SUITE_P(Rows, SwapTest,
                         testing::Values(SwapRow{"UnequalLevels", 2, 3, false}, SwapRow{"TopLevel", 3, 3, false},
                                         SwapRow{"TargetAtWork", 1, 2, true}),
                         [](const testing::TestParamInfo<SwapRow>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quarry
