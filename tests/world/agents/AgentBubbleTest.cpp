#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/scene/GameObject.hpp"
#include "gameplay/support/AgentTestContext.hpp"
#include "gameplay/support/GameplayFixture.hpp"
#include "model/grid/NodeEntityData.hpp"
#include "world/WorldComponents.hpp"
#include "world/agents/AgentBubbleMediator.hpp"
#include "world/agents/AgentBubbleSparksVFXItem.hpp"
#include "world/agents/AgentBubbleView.hpp"
#include "world/agents/AgentMediator.hpp"
#include "world/agents/AgentView.hpp"
#include "world/agents/SharedSeed.hpp"

namespace quarry {
namespace {

/// The agent rules' context with the real miner and bubble views and their mediators.
class BubbleContext : public testing_gameplay::AgentTestContext {
protected:
    void BindViewMediators() override {
        AgentTestContext::BindViewMediators();
        mediationBinder->Bind<AgentView>().To<AgentMediator>();
        mediationBinder->Bind<AgentBubbleView>().To<AgentBubbleMediator>();
    }
};

/// A 6 x 4 grid whose Shared bundle is the shipped seed, and a level-1 bubble asked for on (2, 1).
class AgentBubbleTest : public testing_gameplay::GameplayFixture<BubbleContext> {
protected:
    AgentBubbleTest() {
        if (!engine::ComponentRegistry::Shared().Has("SoftCurrencyRewardView")) {
            WorldComponents::Register(engine::ComponentRegistry::Shared());
        }
        bundle = std::make_shared<testing_model::InMemoryAssetBundle>(testing_world::SharedSeedTemplates());
    }

    void SetUp() override {
        GameplayFixture::SetUp();
        InitGrid({{6, 4}});
        Get<AgentSignals>()->CreateToSlot.Dispatch(Request());
        const auto bubbles = Get<IAgentListModel>()->GetAgentBubbleRuntimeVoList();
        ASSERT_EQ(bubbles.size(), 1u);
        bubble = std::dynamic_pointer_cast<AgentBubbleView>(bubbles.front()->BubbleView());
        ASSERT_NE(bubble, nullptr);
    }

    /// As the level ends: the miners back to the pool (a pooled view's mediator holds the models).
    void TearDown() override {
        for (const auto agents = Get<IAgentListModel>()->GetRuntimeDataList(); const auto& agent : agents) {
            Get<IPoolListModel>()->ReleasePoolItem(agent->BaseView());
        }
        Get<IPoolListModel>()->ReleasePoolItem(bubble);
        RunFrame();
        GameplayFixture::TearDown();
    }

    static std::shared_ptr<AgentCreationInfoContainer> Request() {
        auto request = std::make_shared<AgentCreationInfoContainer>();
        request->level = 1;
        request->nodeId = kBubbleNode;
        return request;
    }
    [[nodiscard]] std::shared_ptr<AgentView> MinerOnTheBubbleNode() const {
        const auto agent = Get<IAgentListModel>()->GetRuntimeData(kBubbleNode);
        return agent ? std::dynamic_pointer_cast<AgentView>(agent->BaseView()) : nullptr;
    }
    [[nodiscard]] bool HasMediator() const {
        return bubble->GetGameObject().GetComponent<AgentBubbleMediator>() != nullptr;
    }
    void RunFrames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            RunFrame();
        }
    }

    static constexpr Vector2Int kBubbleNode{2, 1};
    std::shared_ptr<AgentBubbleView> bubble;
};

TEST_F(AgentBubbleTest, PressBurstsTheBubbleIntoAMinerOnItsNodeAndTheSparksReturnItASecondLater) {
    EXPECT_EQ(StateAt(kBubbleNode), NodeState::Occupied);
    ASSERT_TRUE(HasMediator());

    bubble->Select();

    const auto miner = MinerOnTheBubbleNode();
    ASSERT_NE(miner, nullptr) << "the node was free for the miner within the press";
    EXPECT_EQ(miner->GetNodeId(), kBubbleNode);
    const auto record = Get<IGridModel>()->GetNodeEntityData(tables->GetNode(kBubbleNode));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->GetRuntimeVO(), Get<IAgentListModel>()->GetRuntimeData(kBubbleNode));
    EXPECT_TRUE(Get<IAgentListModel>()->GetAgentBubbleRuntimeVoList().empty());
    EXPECT_TRUE(bubble->GetGameObject().IsActiveSelf());
    for (const engine::GameObject* child : bubble->GetGameObject().GetChildren()) {
        const bool isSparks = child->GetComponent<AgentBubbleSparksVFXItem>() != nullptr;
        EXPECT_EQ(child->IsActiveSelf(), isSparks) << child->GetName();
    }
    const auto sparks = bubble->GetGameObject().GetComponentInChildren<AgentBubbleSparksVFXItem>();
    ASSERT_NE(sparks, nullptr);
    EXPECT_EQ(sparks->transform().LocalPosition(), (engine::Vector3{}));

    bubble->Select();
    EXPECT_EQ(Get<IAgentListModel>()->GetRuntimeDataList().size(), 1u) << "a second press makes nothing";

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
    BubbleWithoutSparksTest() {
        auto templates = testing_world::SharedSeedTemplates();
        templates.erase(std::string(AgentBubbleMediator::kSparksKey));
        bundle = std::make_shared<testing_model::InMemoryAssetBundle>(std::move(templates));
    }
};

TEST_F(BubbleWithoutSparksTest, MinerIsStillMadeAndTheBubbleGoesBackAtOnce) {
    bubble->Select();
    RunFrame();

    EXPECT_NE(MinerOnTheBubbleNode(), nullptr);
    EXPECT_FALSE(bubble->GetGameObject().IsActiveSelf());
    EXPECT_FALSE(HasMediator());
}

}  // namespace
}  // namespace quarry
