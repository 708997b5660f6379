/*
 * Checks how a controller is read from JSON: a good description keeps all its parts, a bad part is
 * left out with one line saying why, and a description that is no object gives no controller at
 * all. The problem list that FromJson fills is compared in full, so an extra or missing line fails
 * as well. Two tables drive the bad cases, one adding a single bad member to a good controller,
 * the other holding whole descriptions with the counts that should remain.
 */
#include "engine/animation/AnimatorController.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The text must be valid JSON, since parse throws otherwise; what these tests probe is the shape
// of the data, not its syntax.
std::shared_ptr<const engine::AnimatorController> Read(const char* json, std::vector<std::string>& problems) {
    return engine::AnimatorController::FromJson(nlohmann::json::parse(json), problems);
}

TEST(AnimatorControllerTest, AGoodDescriptionKeepsEveryPartInItsOrder) {
    std::vector<std::string> problems;
    const auto controller = Read(R"({
      "parameters": [{"name": "isMining", "type": "bool", "default": true}, {"name": "Chest_Click", "type": "trigger"}],
      "defaultState": "Open",
      "states": [
        {"name": "Idle", "transitions": [{"to": "Open", "when": {"isMining": false, "Chest_Click": true}}]},
        {"name": "Open", "clip": {"length": 1.5, "loop": true, "events": [
          {"time": 1, "message": "Opened"}, {"time": 0.2, "message": "Lid"}, {"time": 0.2, "message": "Sparkle"}]},
         "transitions": [{"to": "Idle", "exitTime": 2.5}]}],
      "anyState": [{"to": "Idle", "when": {"Chest_Click": true}}]
    })",
                                 problems);

    EXPECT_THAT(problems, IsEmpty());
    ASSERT_NE(controller, nullptr);
    ASSERT_EQ(controller->Parameters().size(), 2u);
    EXPECT_EQ(controller->Parameters()[0].id, engine::AnimatorParameter::IdOf("isMining"));
    EXPECT_TRUE(controller->Parameters()[0].defaultValue);
    EXPECT_EQ(controller->Parameters()[1].kind, engine::AnimatorParameterKind::Trigger);
    // "Open" is the second state listed, so its index is 1. A reader that ignored "defaultState"
    // would give 0.
    EXPECT_EQ(controller->DefaultState(), 1u);
    const engine::AnimationClip& clip = controller->States()[1].clip;
    EXPECT_FLOAT_EQ(clip.length, 1.5f);
    EXPECT_TRUE(clip.isLooping);
    std::vector<std::string> messages;
    for (const engine::AnimationEvent& event : clip.events) {
        messages.push_back(event.message);
    }
    // Events come out sorted by time, though "Opened" at 1 was listed first. "Lid" and "Sparkle"
    // share 0.2 and keep their listed order, so the sort has to be a stable one.
    EXPECT_THAT(messages, ElementsAre("Lid", "Sparkle", "Opened"));
    const engine::AnimatorTransition& open = controller->States()[0].transitions.at(0);
    // Idle names Open before Open is listed, so a target can be resolved only once all the states
    // are known.
    EXPECT_EQ(open.target, 1u);
    EXPECT_EQ(open.conditions.size(), 2u);
    // An exit time may lie above 1, here two and a half lengths of a looping clip, unlike an
    // event's time, which must lie from 0 to 1.
    EXPECT_EQ(controller->States()[1].transitions.at(0).exitTime, 2.5f);
    EXPECT_EQ(controller->AnyStateTransitions().size(), 1u);
}

// The json field is a bare member without braces, because it is joined to kGood inside one object.
struct BadPart {
    const char* name;
    const char* json;
    const char* problem;
};

// Two good parameters, two good states and one good transition beside the bad part.
constexpr const char* kGood =
    R"("parameters": [{"name": "isMining", "type": "bool"}, {"name": "run", "type": "trigger"}],
  "states": [{"name": "Idle"}, {"name": "Run", "clip": {"length": 1}, "transitions": [{"to": "Idle", "exitTime": 1}]}])";

// Adds the transitions from any state to those of the states themselves. kGood alone gives 0 + 1 =
// 1, so a bad transition that slipped through would make it 2.
std::size_t TransitionCount(const engine::AnimatorController& controller) {
    std::size_t count = controller.AnyStateTransitions().size();
    for (const engine::AnimatorState& state : controller.States()) {
        count += state.transitions.size();
    }
    return count;
}

TEST(AnimatorControllerTest, ABadPartOfTheMachineIsDescribedInOneLineAndLeftOut) {
    // Transitions are numbered from 1 in the messages. The members used here are absent from
    // kGood, so joining them never gives the object the same key twice.
    const std::vector<BadPart> cases{
        {"unknown member", R"("layers": [])", "controller: unknown member \"layers\"; ignored"},
        {"default state that is no state", R"("defaultState": "Sleep")",
         "controller: \"defaultState\" names no state; starting in the first"},
        {"transition to no state", R"("anyState": [{"to": "Sleep", "when": {"run": true}}])",
         "anyState transition 1: \"to\" names no state; left out"},
        {"condition on no parameter", R"("anyState": [{"to": "Run", "when": {"isDigging": true}}])",
         "anyState transition 1: \"when\" names \"isDigging\", which is no parameter; left out"},
        {"trigger expected clear", R"("anyState": [{"to": "Run", "when": {"run": false}}])",
         "anyState transition 1: \"when\" wants \"run\" to be true; left out"},
        {"exit time from any state", R"("anyState": [{"to": "Run", "exitTime": 1}])",
         "anyState transition 1: \"exitTime\" belongs to a state's own transitions; left out"},
        {"transition taken at once", R"("anyState": [{"to": "Run"}])",
         "anyState transition 1: has neither \"when\" nor \"exitTime\", so it would be taken at once; left out"},
    };
    for (const BadPart& bad : cases) {
        SCOPED_TRACE(bad.name);
        // A new list for each case, or the lines of earlier cases would break the match on exactly
        // one.
        std::vector<std::string> problems;

        // Starting from a std::string is what makes the joining work, as two character pointers
        // cannot be added. The result reads { good members, bad member }.
        const auto controller = engine::AnimatorController::FromJson(
            nlohmann::json::parse(std::string("{") + kGood + ", " + bad.json + "}"), problems);

        ASSERT_NE(controller, nullptr);
        EXPECT_THAT(problems, ElementsAre(bad.problem));
        // The remaining checks are the same for all cases: whatever the bad part was, the good
        // parts beside it survive untouched.
        EXPECT_EQ(controller->Parameters().size(), 2u);
        EXPECT_EQ(controller->States().size(), 2u);
        EXPECT_EQ(TransitionCount(*controller), 1u);
        // Also covers the case with "Sleep" as the default state, which falls back to the first
        // state.
        EXPECT_EQ(controller->DefaultState(), 0u);
    }
}

// Here the json is a complete description, and the two counts say how many parameters and states
// must be left after the bad part is dropped.
struct BadController {
    const char* name;
    const char* json;
    const char* problem;
    std::size_t parameters;
    std::size_t states;
};

TEST(AnimatorControllerTest, ABadStateOrClipPartIsDescribedAndLeftOut) {
    // How much is lost depends on the part. A clip without a length takes its whole state along,
    // so of Idle and Run one is left, while a bad event or an unknown clip member leaves the state
    // in place. Of two parts with the same name one is kept.
    const std::vector<BadController> cases{
        {"state without a name", R"({"states": [{"clip": {"length": 1}}, {"name": "Idle"}]})",
         "state 1: has no \"name\" text; left out", 0, 1},
        {"state listed twice", R"({"states": [{"name": "Idle"}, {"name": "Idle"}]})",
         "state \"Idle\": is listed twice; left out", 0, 1},
        {"clip without a length", R"({"states": [{"name": "Idle"}, {"name": "Run", "clip": {"loop": true}}]})",
         "state \"Run\": clip \"length\" is not a number of seconds above 0; state left out", 0, 1},
        {"mistyped clip member", R"({"states": [{"name": "Run", "clip": {"length": 1, "loops": true}}]})",
         "state \"Run\" clip: unknown member \"loops\"; ignored", 0, 1},
        {"event past the end",
         R"({"states": [{"name": "Run", "clip": {"length": 1, "events": [{"time": 1.5, "message": "Hit"}]}}]})",
         "state \"Run\" event 1: \"time\" is not a number from 0 to 1; left out", 0, 1},
        {"event without a message", R"({"states": [{"name": "Run", "clip": {"length": 1, "events": [{"time": 1}]}}]})",
         "state \"Run\" event 1: has no \"message\" text; left out", 0, 1},
        {"parameter listed twice",
         R"({"parameters": [{"name": "run", "type": "trigger"}, {"name": "run", "type": "bool"}], "states": [{"name": "Idle"}]})",
         "parameter \"run\": is listed twice; left out", 1, 1},
        {"unknown parameter type", R"({"parameters": [{"name": "x", "type": "int"}], "states": [{"name": "Idle"}]})",
         "parameter \"x\": has a \"type\" other than \"bool\" or \"trigger\"; left out", 0, 1},
        {"no states", R"({"parameters": []})", "controller: has no states; its animators play nothing", 0, 0},
    };
    for (const BadController& bad : cases) {
        SCOPED_TRACE(bad.name);
        std::vector<std::string> problems;

        const auto controller = Read(bad.json, problems);

        // Holds for the case without states too: an empty controller is still a controller, and
        // its animators just play nothing.
        ASSERT_NE(controller, nullptr);
        EXPECT_THAT(problems, ElementsAre(bad.problem));
        EXPECT_EQ(controller->Parameters().size(), bad.parameters);
        EXPECT_EQ(controller->States().size(), bad.states);
    }
}

TEST(AnimatorControllerTest, ADescriptionThatIsNoObjectGivesNoController) {
    std::vector<std::string> problems;

    // The array holds a perfectly good state, but the outermost value must be an object. This is
    // the one fault in these tests that gives null, so callers have to check for it.
    EXPECT_EQ(Read(R"([{"name": "Idle"}])", problems), nullptr);
    EXPECT_THAT(problems, ElementsAre("controller: is not an object; no controller"));
}

}  // namespace
