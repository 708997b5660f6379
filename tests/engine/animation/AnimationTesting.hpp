/*
 * Shared helpers for animation tests: two ready controllers as JSON text, a listener that records
 * messages, and an object that joins an animator with such a listener. A test makes an
 * AnimatedObject in the engine's scene, sets parameters on its animator, advances time with
 * RunFrames and then reads what the listener heard. Event times in the controllers are fractions
 * of the clip, so 0.5 in a clip of 0.5 s means 0.25 s after its start.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorController.hpp"
#include "engine/loop/Engine.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/IMessageReceiver.hpp"
#include "engine/scene/Scene.hpp"

namespace animation_test {

// Length of a step in seconds: 30 frames make about half a second, one mining swing or one press
// of the buttons.
constexpr float kFrame = 1.0f / 60.0f;

inline void RunFrames(engine::Engine& engine, int count) {
    for (int i = 0; i < count; ++i) {
        engine.RunFrame(kFrame);
    }
}

/// A miner's poses, chosen by three bools; the mining clip hits halfway through each 0.5 s swing.
constexpr std::string_view kMinerController = R"({
  "parameters": [
    {"name": "isFloating", "type": "bool"}, {"name": "isMining", "type": "bool"},
    {"name": "isCompleted", "type": "bool"}],
  "states": [
    {"name": "Idle", "clip": {"length": 1, "loop": true}},
    {"name": "Floating", "clip": {"length": 1, "loop": true}},
    {"name": "Mining", "clip": {"length": 0.5, "loop": true,
                                "events": [{"time": 0.5, "message": "MiningHitAnimationEvent"}]}},
    {"name": "Completed", "clip": {"length": 1}}],
  "anyState": [
    {"to": "Floating", "when": {"isFloating": true}},
    {"to": "Mining", "when": {"isMining": true}},
    {"to": "Completed", "when": {"isCompleted": true}},
    {"to": "Idle", "when": {"isFloating": false, "isMining": false, "isCompleted": false}}]
})";

/// A forge that presses its buttons (0.5 s, telling when done) on a trigger and then idles again.
constexpr std::string_view kForgeController = R"({
  "parameters": [{"name": "buttons", "type": "trigger"}],
  "states": [
    {"name": "Idle", "clip": {"length": 2, "loop": true}, "transitions": [{"to": "Buttons", "when": {"buttons": true}}]},
    {"name": "Buttons", "clip": {"length": 0.5, "events": [{"time": 1, "message": "ButtonsPressed"}]},
     "transitions": [{"to": "Idle", "exitTime": 1}]}]
})";

/// Writes down every message its object receives and can act on one.
class EventListener final : public engine::Component, public engine::IMessageReceiver {
public:
    // The name is recorded before the callback runs, so the callback already finds it in the list.
    // It is stored as a string of its own because the view need not outlive the call.
    void OnMessage(std::string_view name) override {
        heard.emplace_back(name);
        if (onMessage) {
            onMessage(name);
        }
    }

    [[nodiscard]] int CountOf(std::string_view name) const {
        return static_cast<int>(std::count(heard.begin(), heard.end(), name));
    }

    std::vector<std::string> heard;
    // May stay empty, in which case messages are just recorded. A test sets it to do something in
    // the middle of a message, such as changing the animator that sent it.
    std::function<void(std::string_view)> onMessage;
};

// Problems in the description fail the calling test through EXPECT, but the controller is still
// returned, null if the description is no object. Text that is not valid JSON throws from parse
// instead.
[[nodiscard]] inline std::shared_ptr<const engine::AnimatorController> ReadController(std::string_view json) {
    std::vector<std::string> problems;
    auto controller = engine::AnimatorController::FromJson(nlohmann::json::parse(json), problems);
    EXPECT_THAT(problems, testing::IsEmpty());
    return controller;
}

/// An object with an animator playing a controller, and a listener for its events.
struct AnimatedObject {
    AnimatedObject(engine::Scene& scene, std::string name, std::string_view controller)
        : object(scene.CreateGameObject(std::move(name))),
          animator(object->AddComponent<engine::Animator>()),
          listener(object->AddComponent<EventListener>()) {
        // Set in the body, when both components are already on the object, so the listener is in
        // place before the controller can play anything.
        animator->SetController(ReadController(controller));
    }

    // Must stay the first member: members are initialised in the order of declaration, and the two
    // below are added to this object.
    std::shared_ptr<engine::GameObject> object;
    std::shared_ptr<engine::Animator> animator;
    std::shared_ptr<EventListener> listener;
};

}  // namespace animation_test
