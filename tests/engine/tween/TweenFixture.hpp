#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "engine/loop/Engine.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/tween/TweenRunner.hpp"

namespace testing_support {

inline constexpr float kFrame = 1.0f / 60.0f;

/// An engine whose frames are stepped by the test; tweens are made on its runner.
class TweenFixture : public testing::Test {
public:
    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) {
            engine.RunFrame(kFrame);
        }
    }

    [[nodiscard]] std::shared_ptr<engine::GameObject> MakeObject(std::string name = "Miner") {
        return engine.GetScene().CreateGameObject(std::move(name));
    }

    [[nodiscard]] engine::TweenRunner& Tweens() { return engine.Tweens(); }

    engine::Engine engine;
};

}  // namespace testing_support
