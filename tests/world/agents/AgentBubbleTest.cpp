/*
 * Follows a bubble from its request to its return to the pool. A press replaces the bubble by a
 * miner on the same node, hides its shell and plays the sparks; when these finish, the bubble is
 * switched off and loses its mediator. A second fixture leaves the sparks out and expects the same
 * end without the wait.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/scene/GameObject.hpp"
#include "model/grid/NodeEntityData.hpp"
#include "world/agents/AgentBubbleSparksVFXItem.hpp"
#include "world/agents/SeededWorldFixture.hpp"

namespace quarry {
namespace {

/// A level-1 bubble asked for on (2, 1).
class AgentBubbleTest : public testing_world::SeededWorldFixture {
protected:
    void SetUp() override {
        // The base fixture has to be set up first, because Get and the signals used next depend on
        // its world.
        SeededWorldFixture::SetUp();
        Get<AgentSignals>()->CreateToSlot.Dispatch(Request(1, kBubbleNode));
        const auto bubbles = Get<IAgentListModel>()->GetAgentBubbleRuntimeVoList();
        ASSERT_EQ(bubbles.size(), 1u);
        bubble = std::dynamic_pointer_cast<AgentBubbleView>(bubbles.front()->BubbleView());
        ASSERT_NE(bubble, nullptr);
    }
    void TearDown() override {
        // Released before the base tears down, while the pool model can still be reached.
        Get<IPoolListModel>()->ReleasePoolItem(bubble);
        SeededWorldFixture::TearDown();
    }

    // Gives null both when no agent is recorded on the node and when its view is of another type,
    // so one check covers each failure.
    [[nodiscard]] std::shared_ptr<AgentView> MinerOnTheBubbleNode() const {
        const auto agent = Get<IAgentListModel>()->GetRuntimeData(kBubbleNode);
        return agent ? std::dynamic_pointer_cast<AgentView>(agent->BaseView()) : nullptr;
    }
    [[nodiscard]] bool HasMediator() const {
        return bubble->GetGameObject().GetComponent<AgentBubbleMediator>() != nullptr;
    }
    static constexpr Vector2Int kBubbleNode{2, 1};
    std::shared_ptr<AgentBubbleView> bubble;
};

TEST_F(AgentBubbleTest, PressBurstsTheBubbleIntoAMinerOnItsNodeAndTheSparksReturnItASecondLater) {
    // The bubble itself occupies the node, so a press has to free it before the miner can be
    // placed there.
    EXPECT_EQ(StateAt(kBubbleNode), NodeState::Occupied);
    ASSERT_TRUE(HasMediator());

    bubble->Select();

    const auto miner = MinerOnTheBubbleNode();
    ASSERT_NE(miner, nullptr) << "the node was free for the miner within the press";
    EXPECT_EQ(miner->GetNodeId(), kBubbleNode);
    const auto record = Get<IGridModel>()->GetNodeEntityData(tables->GetNode(kBubbleNode));
    ASSERT_NE(record, nullptr);
    // The grid and the agent list must hold the same record, not two equal ones.
    EXPECT_EQ(record->GetRuntimeVO(), Get<IAgentListModel>()->GetRuntimeData(kBubbleNode));
    EXPECT_TRUE(Get<IAgentListModel>()->GetAgentBubbleRuntimeVoList().empty());
    EXPECT_TRUE(bubble->GetGameObject().IsActiveSelf());
    // The root stays on because an inactive parent would switch the sparks off as well; among its
    // children only the sparks remain active.
    for (const engine::GameObject* child : bubble->GetGameObject().GetChildren()) {
        const bool isSparks = child->GetComponent<AgentBubbleSparksVFXItem>() != nullptr;
        EXPECT_EQ(child->IsActiveSelf(), isSparks) << child->GetName();
    }
    const auto sparks = bubble->GetGameObject().GetComponentInChildren<AgentBubbleSparksVFXItem>();
    ASSERT_NE(sparks, nullptr);
    EXPECT_EQ(sparks->transform().LocalPosition(), (engine::Vector3{}));

    // The bubble is still on screen while the sparks play, so it can be pressed again, and that
    // must not make a second miner.
    bubble->Select();
    EXPECT_EQ(Get<IAgentListModel>()->GetRuntimeDataList().size(), 1u) << "a second press makes nothing";

    // After 58 frames the sparks are still running, and by frame 61 they are done; the margin on
    // both sides keeps the test from depending on the exact last frame.
    RunFrames(58);
    EXPECT_TRUE(bubble->GetGameObject().IsActiveSelf());
    RunFrames(3);
    EXPECT_FALSE(sparks->GetGameObject().IsActiveSelf());
    EXPECT_FALSE(bubble->GetGameObject().IsActiveSelf());
    EXPECT_FALSE(HasMediator());
    EXPECT_EQ(log.CountOf(engine::LogLevel::Error), 0u);
}

class BubbleWithoutSparksTest : public AgentBubbleTest {
protected:
    // Done in the constructor, which the test framework runs before SetUp, so the effect is
    // already left out when the bubble is made.
    BubbleWithoutSparksTest() { LeaveOut(AgentBubbleMediator::kSparksKey); }
};

TEST_F(BubbleWithoutSparksTest, MinerIsStillMadeAndTheBubbleGoesBackAtOnce) {
    bubble->Select();
    // One frame is enough here, against about 60 when there are sparks to wait for.
    RunFrame();

    EXPECT_NE(MinerOnTheBubbleNode(), nullptr);
    EXPECT_FALSE(bubble->GetGameObject().IsActiveSelf());
    EXPECT_FALSE(HasMediator());
}

}  // namespace
}  // namespace quarry
