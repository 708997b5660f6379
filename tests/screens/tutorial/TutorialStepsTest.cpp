/*
 * Plays the tutorial's steps against the shipped overlay and checks what they change: the command
 * chains on press and release, the canvas blocker requested on layer 12, the mask and arrow, the
 * hint tween and the saved step number. A test puts miners, rocks, bubbles or rewards in place,
 * then saves a step and opens the overlay, which starts that step, and usually fires the event
 * that should finish it. The recorded `requests` and `grants` build up across these phases, so
 * tests clear them where only the later entries matter.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.hpp"
#include "engine/loop/Engine.hpp"
#include "engine/tween/TweenRunner.hpp"
#include "gameplay/selection/MergeAgentsContainer.hpp"
#include "model/enums/CurrencyType.hpp"
#include "model/grid/IGridView.hpp"
#include "screens/tutorial/CompletePreviousLevelTutorialCommand.hpp"
#include "screens/tutorial/TutorialAction.hpp"
#include "screens/tutorial/TutorialFixture.hpp"

namespace quarry::testing_screens {
namespace {

using Lines = std::vector<std::string>;

/// The shipped step list on level 0: hire, bubble, hire, merge, drag, claim.
enum Step : std::int32_t { Hire = 0, Bubble = 1, SecondHire = 2, Merge = 3, Drag = 4, Claim = 5 };

class TutorialStepsTest : public TutorialFixture {
protected:
    // The base runs first, so the listener joins a context that already has the tutorial's rows.
    void SetUp() override {
        TutorialFixture::SetUp();
        links.push_back(Get<PlayerSignals>()->AddSoftCurrency.AddListener(
            [this](double amount, CurrencyChangeOperation cause, const std::shared_ptr<engine::Object>& parameter) {
                // A grant is kept as text: 20.0 gold with cause value 0 and a parameter reads "20
                // cause 0". A null parameter adds " null", and the cast cuts off fractions.
                grants.push_back(std::to_string(static_cast<int>(amount)) + " cause " +
                                 std::to_string(static_cast<int>(cause)) + (parameter ? "" : " null"));
            }));
    }
    /// The overlay opens on a player saved at that step; the step starts at the frame's end.
    void StartStep(Step step) {
        // The step must be saved before the overlay opens, because opening it is what looks the
        // step up.
        Get<IPlayerModel>()->SetTutorialStep(step);
        overlay = OpenOverlay();
        RunFrame();
    }
    // Runs this single command rather than the whole level-completed chain, so the entities are
    // not sent back to their pools.
    void EndLevel() { Commands().RunCommand<CompletePreviousLevelTutorialCommand>(); }
    /// An open canvas blocker, as the screen system would hold it.
    std::shared_ptr<CanvasBlockerScreensView> BlockerStandIn() {
        return rootObject->CreateChild("Blocker")->AddComponent<CanvasBlockerScreensView>();
    }
    [[nodiscard]] bool OverlayShown() const { return overlay->GetGameObject().IsActiveSelf(); }
    [[nodiscard]] bool MaskPanelShown() const { return overlay->GetMaskPanel()->IsActiveSelf(); }
    // While a hint tween moves the arrow, its own animator is expected to be off.
    [[nodiscard]] bool ArrowAnimates() const {
        return overlay->GetArrow()->GetGameObject().GetComponent<engine::Animator>()->IsEnabled();
    }
    [[nodiscard]] engine::Vector3 Arrow() const { return overlay->GetArrow()->GetTransform().Position(); }
    [[nodiscard]] engine::Vector3 ScreenPointOfNode(Vector2Int id) const {
        // The arrow aims beside the node's centre: a centre of (2, 0, 0) gives the world point
        // (1.5, 0, 0.5), which the camera then projects.
        const auto node = Get<IGridModel>()->View()->GetNode(id);
        return camera->WorldToScreenPoint(node->center + engine::Vector3{-0.5f, 0.0f, 0.5f});
    }
    // Counts the tweens of the whole engine, so tests compare against a count taken earlier
    // instead of a fixed number.
    [[nodiscard]] std::size_t LiveTweens() { return engine.Tweens().ActiveCount(); }
    // At least one bubble must be waiting, since the front of the list is taken unchecked.
    void OpenFirstBubble() const { Agents()->GetAgentBubbleRuntimeVoList().front()->BubbleView()->Select(); }
    [[nodiscard]] std::string Typed() const { return overlay->GetDescriptionText()->GetText()->GetText(); }
    void TypeOut() {
        // A fixed run of frames with no end condition, so it has to outlast the longest text that
        // a test compares.
        for (int i = 0; i < 600; ++i) {
            RunFrame();
        }
    }
    void ExpectNormalChains() const {
        EXPECT_EQ(PressChainHead(), "CheckNodeSelectorCommand");
        EXPECT_EQ(ReleaseChainHead(), "HasReleasedNodeIsValidCommand");
    }

    // Null until `StartStep` runs; the helpers that read the mask, arrow or typed text need it
    // set.
    std::shared_ptr<TutorialScreensView> overlay;
    std::vector<std::string> grants;
    // Separate from the base fixture's private list of the same name, which holds the screen
    // request listeners.
    std::vector<toolkit::ScopedConnection> links;
};

// Compares x and y to within 1 and ignores z, so 10.4 matches 11.2 but 10 does not match 12.
void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, const char* what = "") {
    EXPECT_NEAR(actual.x, expected.x, 1.0f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1.0f) << what;
}

TEST_F(TutorialStepsTest, BubbleStepOpensTheBlockerTakesAnyPickableEntityAndPointsAtTheFirstBubble) {
    // The bubble has to exist before the step starts, because the arrow is placed on it then.
    AskForBubble(1, Vector2Int{2, 0});

    StartStep(Bubble);

    EXPECT_EQ(requests, (Lines{"open CanvasBlocker 12"}));
    EXPECT_EQ(PressChainHead(), "CheckNodeSelectorWithoutScreenRaycastCommand");
    EXPECT_EQ(ReleaseChainHead(), "HasReleasedNodeIsValidCommand");
    EXPECT_FALSE(MaskPanelShown());
    EXPECT_FALSE(overlay->GetMaskButton()->GetGameObject().IsActiveSelf());
    ExpectNear(Arrow(), ScreenPointOfNode({2, 0}));
    TypeOut();
    EXPECT_EQ(Typed(), "TAP ON THE BUBBLE TO BURST IT.");
}

TEST_F(TutorialStepsTest, BubbleStepCompletesOnAnyBubbleAndGivesTheInputBack) {
    AskForBubble(1, Vector2Int{2, 0});
    StartStep(Bubble);
    // Drops the open request made at the start, leaving just what the completion asks for.
    requests.clear();

    OpenFirstBubble();

    EXPECT_EQ(Get<IPlayerModel>()->GetTutorialStep(), SecondHire);
    EXPECT_EQ(requests, (Lines{"clear 12"}));
    ExpectNormalChains();
}

class GridStepKilledTest : public TutorialStepsTest, public testing::WithParamInterface<Step> {};

TEST_P(GridStepKilledTest, AtALevelsEndLeavesNormalChainsAndNoBlocker) {
    // Gives the Merge step its two miners and the Drag step its miner and rock, so one set-up
    // serves the whole parameter list.
    AddRock({1, 3});
    CreateAgent(1, {1, 0});
    CreateAgent(1, {2, 0});
    StartStep(GetParam());
    ASSERT_NE(PressChainHead(), "CheckNodeSelectorCommand");
    ASSERT_EQ(requests, (Lines{"open CanvasBlocker 12"}));
    // The fixture's listener merely notes the open request, so a blocker is put among the open
    // panels by hand for the level end to find.
    Get<IScreenModel>()->CurrentPanels().push_back(BlockerStandIn());
    requests.clear();

    EndLevel();

    ExpectNormalChains();
    EXPECT_EQ(requests, (Lines{"clear 12"}));
    // A killed step counts as done: Bubble (1) is saved as 2, and Claim (5) as 6, one past the
    // last listed step.
    EXPECT_EQ(Get<IPlayerModel>()->GetTutorialStep(), GetParam() + 1);
    EXPECT_FALSE(OverlayShown());
}

// Hire is left out because it keeps the normal press chain and would fail the first assertion.
INSTANTIATE_TEST_SUITE_P(Steps, GridStepKilledTest, testing::Values(Bubble, Merge, Drag, Claim));

TEST_F(TutorialStepsTest, MergeStepWithOneMinerLetsOnlyTheBubbleBePressedThenHintsBetweenTheTwoMiners) {
    CreateAgent(1, {1, 0});
    AskForBubble(1, Vector2Int{2, 0});
    const std::size_t tweensBefore = LiveTweens();

    StartStep(Merge);

    // With a single miner there is no pair to hint at, so presses go to the bubble and the overlay
    // stays hidden without a tween. Opening the bubble supplies the second miner at (2, 0).
    EXPECT_EQ(PressChainHead(), "SelectAgentBubbleCommand");
    EXPECT_EQ(ReleaseChainHead(), "ReleaseAgentsToMergeCommand");
    EXPECT_FALSE(OverlayShown());
    EXPECT_EQ(LiveTweens(), tweensBefore);

    OpenFirstBubble();

    EXPECT_EQ(PressChainHead(), "SelectAgentsCommand");
    EXPECT_TRUE(OverlayShown());
    EXPECT_FALSE(MaskPanelShown());
    EXPECT_FALSE(ArrowAnimates());
    EXPECT_EQ(LiveTweens(), tweensBefore + 1);
    ExpectNear(Arrow(), ScreenPointOfNode({2, 0}), "from the second miner");
    // Stops one frame short of 120, so the arrow is read as its run ends; the tolerance of 1
    // covers the small distance left.
    for (int i = 0; i < 119; ++i) {
        RunFrame();
    }
    ExpectNear(Arrow(), ScreenPointOfNode({1, 0}), "to the first, in 2 s");
}

TEST_F(TutorialStepsTest, MergeStepKeepsOneHintOverRepeatedBubblesAndEndsItAtTheMerge) {
    CreateAgent(1, {1, 0});
    CreateAgent(1, {2, 0});
    const std::size_t tweensBefore = LiveTweens();
    StartStep(Merge);
    ASSERT_EQ(LiveTweens(), tweensBefore + 1);
    // A further bubble opened during the hint would add a second tween if the step started a new
    // hint without killing the first.
    AskForBubble(2, Vector2Int{3, 0});

    OpenFirstBubble();
    EXPECT_EQ(LiveTweens(), tweensBefore + 1) << "the earlier hint is killed";

    requests.clear();
    // An empty container is enough, because the step listens for the signal and the test sets up
    // no merging pair in it.
    auto merge = std::make_shared<MergeAgentsContainer>();
    Get<AgentSignals>()->Merge.Dispatch(merge);

    EXPECT_EQ(LiveTweens(), tweensBefore);
    EXPECT_EQ(requests, (Lines{"clear 12"}));
    EXPECT_TRUE(MaskPanelShown());
    EXPECT_TRUE(ArrowAnimates());
    ExpectNormalChains();
    EXPECT_EQ(Get<IPlayerModel>()->GetTutorialStep(), Drag);
}

TEST_F(TutorialStepsTest, DragStepHintsFromTheFirstMinerToItsNearestRockTheFirstListedOfEquals) {
    // From the miner at (2, 0) the squared distances are 1 + 9 = 10 for (3, 3), 10 again for (1,
    // 3), and 1 + 25 = 26 for (3, 5). The tie goes to the rock added first.
    AddRock({3, 3});
    AddRock({1, 3});
    AddRock({3, 5});
    CreateAgent(1, {2, 0});

    StartStep(Drag);

    EXPECT_EQ(PressChainHead(), "CheckNodeSelectorWithoutScreenRaycastCommand");
    EXPECT_EQ(ReleaseChainHead(), "HasReleaseNodeIsValidAgentDragTutorialCommand");
    ExpectNear(Arrow(), ScreenPointOfNode({2, 0}));
    for (int i = 0; i < 179; ++i) {
        RunFrame();
    }
    ExpectNear(Arrow(), ScreenPointOfNode({3, 3}), "(3, 3) and (1, 3) lie as far; (3, 3) is listed first");
}

TEST_F(TutorialStepsTest, DragStepCompletesOnAnyAssignmentAndLeavesTheBlockerOpen) {
    const auto rock = AddRock({1, 3});
    const auto agent = CreateAgent(1, {1, 0});
    StartStep(Drag);
    // Taken after the start, so it includes the running hint; the assignment must bring it down by
    // one.
    const std::size_t tweens = LiveTweens();
    requests.clear();

    Assign(agent, rock);

    EXPECT_EQ(LiveTweens(), tweens - 1);
    EXPECT_TRUE(requests.empty()) << "the blocker stays for the claim step";
    EXPECT_TRUE(MaskPanelShown());
    EXPECT_TRUE(ArrowAnimates());
    ExpectNormalChains();
}

TEST_F(TutorialStepsTest, DragStepWithoutAMinerLogsOnceAndKeepsWaiting) {
    AddRock({1, 3});
    const std::size_t errors = ErrorCount();

    StartStep(Drag);

    EXPECT_EQ(ErrorCount(), errors + 1);
    EXPECT_TRUE(log.HasLine(engine::LogLevel::Error,
                            "DragAgentToResourceTutorialAction => there is no miner to point the drag from"));
    // The error does not end the step: Drag remains the active action.
    EXPECT_EQ(Model()->ActiveTutorialAction()->TutorialStepId, Drag);
}

TEST_F(TutorialStepsTest, ClaimStepWithAStoredRewardPointsAtItAndHearsNoNewReward) {
    // Stored before the step starts, so the step finds the reward at once and need not wait for a
    // signal.
    Get<IPlayerModel>()->AddResourceReward({4, 3}, CurrencyType::SoftCurrency, 5.0, nullptr);

    StartStep(Claim);

    EXPECT_TRUE(OverlayShown());
    EXPECT_FALSE(MaskPanelShown());
    ExpectNear(Arrow(), ScreenPointOfNode({4, 3}));
    // A later reward at (0, 0) must not pull the arrow away from (4, 3).
    Get<ResourceSignals>()->DisplayCurrencyRewardUI.Dispatch(Get<IGridModel>()->View()->GetNode(Vector2Int{0, 0}), 3.0);
    ExpectNear(Arrow(), ScreenPointOfNode({4, 3}));
    EXPECT_EQ(ReleaseChainHead(), "HasReleaseNodeIsValidCollectResourceCoinsTutorialCommand");
}

TEST_F(TutorialStepsTest, ClaimStepWaitsHiddenForTheFirstRewardAndCompletesOnAGoldClaim) {
    // No reward is stored, so the overlay hides until the display signal names a node to point at.
    StartStep(Claim);
    EXPECT_FALSE(OverlayShown());

    Get<ResourceSignals>()->DisplayCurrencyRewardUI.Dispatch(Get<IGridModel>()->View()->GetNode(Vector2Int{1, 4}), 3.0);
    EXPECT_TRUE(OverlayShown());
    ExpectNear(Arrow(), ScreenPointOfNode({1, 4}));
    requests.clear();

    Get<ResourceSignals>()->CollectSoftCurrencyReward.Dispatch({1.0f, 0.0f, 4.0f});

    EXPECT_EQ(requests, (Lines{"clear 12"}));
    EXPECT_EQ(Get<IPlayerModel>()->GetTutorialStep(), Claim + 1);
    ExpectNormalChains();
}

TEST_F(TutorialStepsTest, HireStepGrantsTheFirstMinersGoldOnlyWithoutAMiner) {
    struct Case {
        const char* name;
        bool withMiner;
        Lines grants;
        const char* text;
    };
    // The cases run in this order on one fixture, as the miner made for the second one is not
    // removed.
    const Case cases[] = {
        {"no miner", false, {"20 cause 0"}, "SPEND GOLD TO HIRE A MINER."},
        {"one miner", true, {}, "HIRE A SECOND MINER."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.withMiner) {
            CreateAgent(1, {1, 0});
        }
        static_cast<void>(OpenMenubar());
        grants.clear();
        // Also sets the saved step back to Hire after the previous round's level end moved it on.
        StartStep(Hire);
        EXPECT_EQ(grants, c.grants);
        EXPECT_EQ(Model()->ActiveTutorialAction()->Description(), c.text);
        TypeOut();
        EXPECT_EQ(Typed(), c.text);
        EndLevel();
        CloseOverlay(overlay);
        RunFrame();
    }
}

TEST_F(TutorialStepsTest, HireStepLaysTheCutOutOverTheBuyButtonWithTheArrowAbove) {
    const auto menubar = OpenMenubar();
    RunFrame();

    StartStep(Hire);

    const auto button =
        menubar->GetCreateAgentPanel()->BuyAgentButton->GetGameObject().GetComponent<engine::RectTransform>();
    const engine::Vector3 at = button->GetTransform().Position();
    const auto& cutOut = *overlay->GetMaskButton();
    EXPECT_TRUE(cutOut.GetGameObject().IsActiveSelf());
    ExpectNear(cutOut.GetTransform().Position(), at);
    EXPECT_EQ(cutOut.Size().x, button->RectSize().x);
    EXPECT_EQ(cutOut.GetTransform().LocalScale().y, 0.88f);
    EXPECT_EQ(overlay->GetMaskImage()->GetType(), engine::ImageType::Sliced);
    // The arrow belongs at the button's top edge: a button 100 high at y 200 puts it at y 250.
    ExpectNear(Arrow(), {at.x, at.y + button->RectSize().y * 0.5f, 0.0f});
    // The buy button is part of the canvas, so this step leaves the grid's press chain as it was.
    EXPECT_EQ(PressChainHead(), "CheckNodeSelectorCommand");

    // Asking for a bubble is what completes the hire, and the mask image must then return to its
    // plain type and full scale.
    AskForBubble(1, Vector2Int{2, 0});

    EXPECT_EQ(overlay->GetMaskImage()->GetType(), engine::ImageType::Simple);
    EXPECT_EQ(cutOut.GetTransform().LocalScale().y, 1.0f);
    EXPECT_EQ(Get<IPlayerModel>()->GetTutorialStep(), Bubble);
}

TEST_F(TutorialStepsTest, HireStepWithoutAMenuBarLogsOnceAndStillCompletes) {
    StartStep(Hire);
    EXPECT_TRUE(log.HasLine(engine::LogLevel::Error,
                            "BuyAgentTutorialAction => there is no open menu bar with a buy button to highlight"));

    AskForBubble(1, Vector2Int{2, 0});

    EXPECT_EQ(Get<IPlayerModel>()->GetTutorialStep(), Bubble);
}

TEST_F(TutorialStepsTest, AStepWhoseOverlayClosedSkipsItsVisualsAndStillCompletes) {
    AskForBubble(1, Vector2Int{2, 0});
    StartStep(Bubble);
    // The overlay goes away in mid-step, and the frame that follows carries out the destruction
    // before the bubble is opened.
    CloseOverlay(overlay);
    RunFrame();

    OpenFirstBubble();

    EXPECT_EQ(Get<IPlayerModel>()->GetTutorialStep(), SecondHire);
    ExpectNormalChains();
}

}  // namespace
}  // namespace quarry::testing_screens
