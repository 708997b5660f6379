/*
 * Checks which objects a bubble view switches on and off as it is hidden, returned to the pool and
 * taken out again.
 */
#include <gtest/gtest.h>

#include "engine/loop/Engine.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "world/agents/AgentBubbleView.hpp"

namespace quarry {
namespace {

TEST(AgentBubbleViewTest, HidingTurnsOffTheShellButKeepsTheRootOnForTheSparks) {
    engine::Engine engine;
    const auto root = engine.GetScene().CreateGameObject("agent_bubble");
    const auto shell = root->CreateChild("Shell");
    const auto miner = root->CreateChild("Miner");
    const auto bubble = root->AddComponent<AgentBubbleView>();

    bubble->HideBubble();
    EXPECT_FALSE(shell->IsActiveSelf());
    EXPECT_FALSE(miner->IsActiveSelf());
    EXPECT_TRUE(root->IsActiveSelf());

    // The return switches off the root itself, which hiding leaves on.
    bubble->OnReturnFromPool();
    EXPECT_FALSE(root->IsActiveSelf());
    // Taking it out must undo both steps, or a reused bubble would appear without its shell and
    // miner.
    bubble->OnGetFromPool();
    EXPECT_TRUE(shell->IsActiveSelf());
    EXPECT_TRUE(miner->IsActiveSelf());
    EXPECT_TRUE(root->IsActiveSelf());
    EXPECT_FALSE(bubble->CanDrag());
}

}  // namespace
}  // namespace quarry
