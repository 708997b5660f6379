/*
 * Runs the sparks effect of a bubble through two stays outside the pool and counts its completion
 * callbacks.
 */
#include <gtest/gtest.h>

#include "engine/loop/Engine.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "world/agents/AgentBubbleSparksVFXItem.hpp"

namespace quarry {
namespace {

TEST(AgentBubbleSparksVFXItemTest, CountsOneSecondOfFrameTimeAndSaysSoOnceEachTimeItIsTaken) {
    engine::Engine engine;
    const auto sparks = engine.GetScene().CreateGameObject("sparks")->AddComponent<AgentBubbleSparksVFXItem>();
    int completed = 0;
    sparks->OnAnimationCompleted = [&] { ++completed; };
    const auto run = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            engine.RunFrame(0.1f);
        }
    };

    sparks->OnGetFromPool();
    // Nine frames of 0.1 make 0.9 seconds, just short of the end. Three more pass it and leave
    // frames to spare, which would expose a repeated callback.
    run(9);
    EXPECT_EQ(completed, 0);
    run(3);
    EXPECT_EQ(completed, 1);

    sparks->OnReturnFromPool();
    EXPECT_FALSE(sparks->GetGameObject().IsActiveSelf());
    // Taking the item again restarts the count, so it completes a second time.
    sparks->OnGetFromPool();
    EXPECT_TRUE(sparks->GetGameObject().IsActiveSelf());
    run(12);
    EXPECT_EQ(completed, 2);
}

}  // namespace
}  // namespace quarry
