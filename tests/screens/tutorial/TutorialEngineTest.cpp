/*
 * Runs the tutorial's step lookup, start, completion and level end against a small step list, and
 * then the type writer's timing. A step is found by its saved id and the current level, is
 * registered at once and starts at the end of the frame, so the tests call RunFrame where a start
 * should happen and check the recorded events before and after. Completing a step saves the next
 * id and looks that one up, while a level end removes the active step without a completion. The
 * type writer tests step through frames and read the text shown.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/TypeName.hpp"
#include "screens/tutorial/CompletePreviousLevelTutorialCommand.hpp"
#include "screens/tutorial/InitTutorialCommand.hpp"
#include "screens/tutorial/TutorialAction.hpp"
#include "screens/tutorial/TutorialFixture.hpp"
#include "screens/tutorial/TypeWriter.hpp"

namespace quarry::testing_screens {
namespace {

/// Three steps on level 0, then one on level 1 and one on level 0 again (out of order on purpose).
constexpr const char* kSteps = R"({"list": [
    {"level": 0, "stepId": 0, "tutorialType": "OpenAgentBubbleTutorialAction"},
    {"level": 0, "stepId": 1, "tutorialType": "BuyAgentTutorialAction"},
    {"level": 0, "stepId": 2, "tutorialType": "MergeAgentsTutorialAction"},
    {"level": 1, "stepId": 3, "tutorialType": "DragAgentToResourceTutorialAction"},
    {"level": 0, "stepId": 4, "tutorialType": "NoSuchTutorialAction"}]})";

class TutorialEngineTest : public TutorialFixture {
protected:
    // The list is written in the constructor, ahead of SetUp, so it is in place when the fixture
    // prepares the game.
    TutorialEngineTest() { WriteSteps(kSteps); }

    void SetUp() override {
        TutorialFixture::SetUp();
        // Records a step's start and not its registration, which is how the tests tell the two
        // moments apart.
        links.push_back(Get<AnalyticsSignals>()->TutorialStart.AddListener(
            [this](std::int32_t stepId) { events.push_back("tutorial_start " + std::to_string(stepId)); }));
    }
    // Sets both halves of the lookup key. It does not trigger a lookup; the test calls
    // CheckTutorialStep for that.
    void Save(std::int32_t stepId, std::int32_t level) const {
        Get<IPlayerModel>()->SetTutorialStep(stepId);
        Get<IPlayerModel>()->SetGameLevelIndex(level);
    }
    [[nodiscard]] std::string ActiveType() const {
        const auto active = Model()->ActiveTutorialAction();
        // Names the class of the object behind the base pointer, so it can be compared with the
        // tutorialType in the list.
        return active ? engine::TypeNameOf(*active) : "none";
    }
    [[nodiscard]] std::int32_t Saved() const { return Get<IPlayerModel>()->GetTutorialStep(); }

    std::vector<std::string> events;
    std::vector<toolkit::ScopedConnection> links;
};

TEST_F(TutorialEngineTest, LooksUpTheStepOfTheSavedIdOnTheCurrentLevel) {
    struct Case {
        const char* name;
        std::int32_t savedId;
        std::int32_t level;
        const char* expected;
    };
    const Case cases[] = {
        {"first step", 0, 0, "OpenAgentBubbleTutorialAction"},
        {"third step", 2, 0, "MergeAgentsTutorialAction"},
        {"a later level's step on level 0", 3, 0, "none"},
        {"that step on its level", 3, 1, "DragAgentToResourceTutorialAction"},
        {"an earlier level's step never starts again", 1, 1, "none"},
        {"past the list", 9, 0, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A lookup that finds nothing leaves the earlier step active, so without this the rows
        // that expect "none" would still see the step of the row before.
        Model()->KillActiveTutorial();
        Save(c.savedId, c.level);
        Model()->CheckTutorialStep();
        EXPECT_EQ(ActiveType(), c.expected);
    }
}

TEST_F(TutorialEngineTest, ALookupThatFindsNothingKeepsThePreviousStep) {
    Model()->CheckTutorialStep();
    const auto first = Model()->ActiveTutorialAction();
    ASSERT_TRUE(first);

    // Step 3 exists but belongs to level 1, so on level 0 the lookup comes back empty.
    Save(3, 0);
    Model()->CheckTutorialStep();

    EXPECT_EQ(Model()->ActiveTutorialAction(), first);
}

TEST_F(TutorialEngineTest, AnUnknownStepClassIsOneErrorLineAndNoStep) {
    // Step 4 does match id and level; only its class name is unknown. The failure therefore comes
    // from creating the step and not from the lookup.
    Save(4, 0);
    const std::size_t errorsBefore = ErrorCount();

    Model()->CheckTutorialStep();

    EXPECT_EQ(ActiveType(), "none");
    EXPECT_EQ(ErrorCount(), errorsBefore + 1);
    EXPECT_TRUE(log.HasLine(engine::LogLevel::Error,
                            "TutorialActionRegistry => no tutorial step class \"NoSuchTutorialAction\""));
}

TEST_F(TutorialEngineTest, AFreshPlayerGetsTheOverlayOpenedHiddenAndStepZeroStartedAtTheFramesEnd) {
    Commands().RunCommand<InitTutorialCommand>();
    EXPECT_EQ(requests, (std::vector<std::string>{"open Tutorial 10"}));

    // The command has only asked for the screen, as the recorded request shows, so the test opens
    // the overlay itself.
    const auto overlay = OpenOverlay();

    EXPECT_FALSE(overlay->GetGameObject().IsActiveSelf()) << "hidden as its mediator registers";
    EXPECT_EQ(ActiveType(), "OpenAgentBubbleTutorialAction") << "registered at once";
    EXPECT_TRUE(events.empty()) << "started only at the frame's end";
    RunFrame();
    EXPECT_EQ(events, (std::vector<std::string>{"tutorial_start 0"}));
    EXPECT_TRUE(overlay->GetGameObject().IsActiveSelf());
}

TEST_F(TutorialEngineTest, WithTheOverlayOpenTheLevelLoadLooksTheStepUpAtOnce) {
    static_cast<void>(OpenOverlay());
    // Opening the overlay has already registered step 0. It is removed here so that the step seen
    // at the end can only come from the command.
    Model()->KillActiveTutorial();
    requests.clear();

    Commands().RunCommand<InitTutorialCommand>();

    EXPECT_TRUE(requests.empty());
    EXPECT_EQ(ActiveType(), "OpenAgentBubbleTutorialAction");
}

TEST_F(TutorialEngineTest, ACompletedStepSavesTheNextIdAndRegistersTheNextStepInTheSameDispatch) {
    static_cast<void>(OpenOverlay());
    // Lets step 0 start, so that its event is out of the way before events is cleared below.
    RunFrame();
    const auto first = Model()->ActiveTutorialAction();
    std::vector<std::string> seen;
    links.push_back(Get<TutorialSignals>()->Completed.AddListener([&](const std::shared_ptr<TutorialAction>&) {
        seen.push_back("completed, saved " + std::to_string(Saved()));
    }));
    events.clear();

    // The listener still reads 0, then the saved id becomes 1 and BuyAgentTutorialAction is
    // registered, all before this call returns. Its start waits for the next frame.
    first->Completed();

    EXPECT_EQ(Saved(), 1);
    EXPECT_EQ(seen, (std::vector<std::string>{"completed, saved 0"})) << "saved by the bound command, after";
    EXPECT_EQ(ActiveType(), "BuyAgentTutorialAction");
    EXPECT_TRUE(events.empty());
    RunFrame();
    EXPECT_EQ(events, (std::vector<std::string>{"tutorial_start 1"}));
}

TEST_F(TutorialEngineTest, ALevelEndSkipsTheActiveStepWithItsRemovalOnly) {
    const auto overlay = OpenOverlay();
    RunFrame();
    const auto active = Model()->ActiveTutorialAction();
    std::vector<std::string> seen;
    links.push_back(Get<TutorialSignals>()->Completed.AddListener(
        [&](const std::shared_ptr<TutorialAction>&) { seen.push_back("completed"); }));
    events.clear();

    Commands().RunCommand<CompletePreviousLevelTutorialCommand>();

    // The step counts as done although it was never completed: its id 0 plus 1 is saved, so the
    // next level does not look for it again.
    EXPECT_EQ(Saved(), 1);
    EXPECT_EQ(ActiveType(), "none");
    EXPECT_TRUE(seen.empty()) << "no completion";
    EXPECT_FALSE(overlay->GetGameObject().IsActiveSelf());
    RunFrame();
    EXPECT_TRUE(events.empty()) << "nothing starts";
}

TEST_F(TutorialEngineTest, ALevelEndAfterACompletionSavesTheSameValueAgain) {
    static_cast<void>(OpenOverlay());
    RunFrame();
    // Jumps straight to the merge step, whose successor lies on another level. That leaves a
    // completed step active, which is the state this test needs.
    Save(2, 0);
    Model()->CheckTutorialStep();
    RunFrame();
    Model()->ActiveTutorialAction()->Completed();
    ASSERT_EQ(Saved(), 3) << "step 3 lies on level 1; the merge step stays the active one";
    ASSERT_EQ(ActiveType(), "MergeAgentsTutorialAction");

    Commands().RunCommand<CompletePreviousLevelTutorialCommand>();

    // The saved value follows from the active step's id, 2 + 1 = 3. Adding 1 to the value already
    // saved would give 4 and skip step 3.
    EXPECT_EQ(Saved(), 3);
    // Removing the merge step has to leave the press and release chains beginning with these
    // commands, or input on the next level would still go through the tutorial.
    EXPECT_EQ(PressChainHead(), "CheckNodeSelectorCommand");
    EXPECT_EQ(ReleaseChainHead(), "HasReleasedNodeIsValidCommand");
}

TEST_F(TutorialEngineTest, AStepKilledBeforeTheFramesEndNeverStarts) {
    static_cast<void>(OpenOverlay());
    // No frame has run since the overlay registered step 0, so its start is still pending and has
    // to be dropped along with the step.
    Commands().RunCommand<CompletePreviousLevelTutorialCommand>();

    RunFrame();

    EXPECT_TRUE(events.empty());
}

TEST_F(TutorialEngineTest, ALevelEndWithoutAnActiveStepChangesNothing) {
    Save(2, 0);

    Commands().RunCommand<CompletePreviousLevelTutorialCommand>();

    // With no active step there is no id to count on from, so the saved 2 must stay.
    EXPECT_EQ(Saved(), 2);
    EXPECT_TRUE(requests.empty());
}

/// A type writer on its own text, in the game's scaled time.
class TypeWriterTest : public TutorialFixture {
protected:
    void SetUp() override {
        TutorialFixture::SetUp();
        auto object = rootObject->CreateChild("Writer");
        writer = object->AddComponent<TypeWriter>();
        writer->SetText(object->AddComponent<engine::Text>());
        // Starts with some text, so a test can see that Write empties it.
        writer->GetText()->SetText("old");
        // A delay of 0.2 seconds before the first character, then 0.1 after each one.
        writer->SetTimings(0.2f, 0.1f);
    }
    /// Frames until the scaled clock has moved on by about that many seconds.
    void RunFor(float seconds) {
        // Rounds to whole frames at 60 a second: 0.35 seconds are 21 frames.
        const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
        for (int i = 0; i < frames; ++i) {
            RunFrame();
        }
    }
    [[nodiscard]] std::string Shown() const { return writer->GetText()->GetText(); }

    std::shared_ptr<TypeWriter> writer;
};

TEST_F(TypeWriterTest, TypesOneCharacterAfterTheDelayThenOneEachInterval) {
    writer->Write("ABC");
    EXPECT_EQ(Shown(), "") << "emptied at once";
    // The checks fall halfway between two characters, so a frame more or less does not matter.
    // Characters are due at 0.2, 0.3 and 0.4 seconds, and the text is read at 0.15, 0.25, 0.35 and
    // 0.45. Writing ends at 0.5 and is checked at 0.55.
    RunFor(0.15f);
    EXPECT_EQ(Shown(), "");
    RunFor(0.1f);
    EXPECT_EQ(Shown(), "A");
    RunFor(0.1f);
    EXPECT_EQ(Shown(), "AB");
    RunFor(0.1f);
    EXPECT_EQ(Shown(), "ABC");
    EXPECT_TRUE(writer->IsWriting()) << "the wait follows the last character too";
    RunFor(0.1f);
    EXPECT_FALSE(writer->IsWriting());
}

TEST_F(TypeWriterTest, ASecondWriteMidWayStartsCleanAndStopWriteFreezesTheText) {
    writer->Write("ABC");
    RunFor(0.35f);
    ASSERT_EQ(Shown(), "AB");

    // C of the first message was due 0.05 seconds from now. If the first write went on, it would
    // mix into the new text.
    writer->Write("XY");
    EXPECT_EQ(Shown(), "");
    RunFor(0.25f);
    EXPECT_EQ(Shown(), "X") << "only the new message types";
    RunFor(0.5f);
    EXPECT_EQ(Shown(), "XY");

    writer->Write("LONG");
    RunFor(0.25f);
    writer->StopWrite();
    EXPECT_FALSE(writer->IsWriting());
    // Time enough for the remaining three letters, so an unchanged "L" shows that typing has
    // really stopped.
    RunFor(0.5f);
    EXPECT_EQ(Shown(), "L");
}

}  // namespace
}  // namespace quarry::testing_screens
