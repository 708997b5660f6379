/*
 * Builds objects from JSON templates and checks the animation components that come out of them.
 * The good template sets fields on four component types and runs a frame to see the animator act
 * on its controller. The faulty one shows that a bad controller part costs only that part: the
 * object is still made, and each fault is logged with the template, the object's path and the
 * component.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/animation/Animator.hpp"
#include "engine/animation/BlendShapes.hpp"
#include "engine/animation/ParticleEffect.hpp"
#include "engine/animation/Timeline.hpp"
#include "engine/log/CaptureLogSink.hpp"
#include "engine/loop/Engine.hpp"
#include "engine/resources/Template.hpp"
#include "engine/scene/GameObject.hpp"

namespace {

class AnimationTemplateTest : public testing::Test {
protected:
    // The second argument to Parse is the template's name, which the log lines below begin with. A
    // text that gives no template yields null here, so the tests check the result before using it.
    std::shared_ptr<engine::GameObject> Instantiate(const std::string& json) {
        const auto parsed = engine::Template::Parse(json, "Views/Forge");
        return parsed ? parsed->Instantiate() : nullptr;
    }

    engine::Engine engine;
    engine::CaptureLogSink log;
};

TEST_F(AnimationTemplateTest, ATemplateHoldsEveryAnimationComponentWithItsFields) {
    const auto forge = Instantiate(R"({"name": "Forge", "components": [
      {"type": "Animator", "controller": {
        "parameters": [{"name": "switch", "type": "trigger"}],
        "states": [{"name": "Idle", "transitions": [{"to": "Switch", "when": {"switch": true}}]},
                   {"name": "Switch", "clip": {"length": 0.5}}]}},
      {"type": "ParticleEffect", "lifetime": 0.7, "playOnActivation": true},
      {"type": "Timeline", "duration": 3.5},
      {"type": "BlendShapes", "count": 3}]})");

    ASSERT_NE(forge, nullptr);
    // Checked before anything else happens, so an unknown type or a misread field in the template
    // would show up here as a log line.
    EXPECT_TRUE(log.Entries().empty());
    const auto animator = forge->GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    // Setting the trigger does not change the state by itself; the test runs a frame before it
    // expects the animator to have moved from Idle to Switch.
    animator->SetTrigger("switch");
    engine.RunFrame(1.0f / 60.0f);
    EXPECT_TRUE(animator->IsInState("Switch"));
    const auto effect = forge->GetComponent<engine::ParticleEffect>();
    EXPECT_FLOAT_EQ(effect->Lifetime(), 0.7f);
    EXPECT_TRUE(effect->PlaysOnActivation());
    // Nothing in the test plays the effect, so the one play comes from "playOnActivation".
    EXPECT_EQ(effect->PlayCount(), 1);
    EXPECT_FLOAT_EQ(forge->GetComponent<engine::Timeline>()->Duration(), 3.5f);
    EXPECT_EQ(forge->GetComponent<engine::BlendShapes>()->BlendShapeCount(), 3);
}

TEST_F(AnimationTemplateTest, AFaultInAControllerIsLoggedWithItsTemplateAndObject) {
    // Two faults of different depth: the first animator has one bad state beside a good one, the
    // second has a text where the controller object belongs.
    const auto forge = Instantiate(R"({"name": "Forge", "children": [{"name": "Professor", "components": [
      {"type": "Animator", "controller": {"states": [{"name": "Idle"}, {"name": "Wave", "clip": {"length": -1}}]}},
      {"type": "Animator", "controller": "Animators/Professor"}]}]})");

    ASSERT_NE(forge, nullptr);
    // One line per fault, with no follow-up errors from the parts that were left out.
    EXPECT_EQ(log.Entries().size(), 2u);
    EXPECT_TRUE(
        log.HasLine(engine::LogLevel::Error,
                    "Template => Views/Forge: Forge/Professor: \"controller\" of Animator: state \"Wave\": clip "
                    "\"length\" is not a number of seconds above 0; state left out"));
    EXPECT_TRUE(log.HasLine(engine::LogLevel::Error,
                            "Template => Views/Forge: Forge/Professor: \"controller\" of Animator is not an object; "
                            "left out"));
    // Of Idle and Wave just Idle is left: the negative clip length removed its own state and not
    // the controller around it.
    EXPECT_EQ(forge->FindChild("Professor")->GetComponent<engine::Animator>()->GetController()->States().size(), 1u);
}

}  // namespace
