#pragma once

#include <memory>
#include <string>
#include <vector>

#include "gameplay/support/AgentTestContext.hpp"
#include "gameplay/support/GameplayFixture.hpp"
#include "world/WorldComponents.hpp"
#include "world/agents/AgentBubbleMediator.hpp"
#include "world/agents/AgentBubbleView.hpp"
#include "world/agents/AgentMediator.hpp"
#include "world/agents/AgentView.hpp"
#include "world/agents/SharedSeed.hpp"
#include "world/indicators/GridNodeIndicatorMediator.hpp"
#include "world/indicators/GridNodeIndicatorView.hpp"

namespace quarry::testing_world {

/// The agent rules' context with the real miner, bubble and marker views and their mediators.
class SeededWorldContext : public testing_gameplay::AgentTestContext {
protected:
    void BindViewMediators() override {
        AgentTestContext::BindViewMediators();
        mediationBinder->Bind<AgentView>().To<AgentMediator>();
        mediationBinder->Bind<GridNodeIndicatorView>().To<GridNodeIndicatorMediator>();
        mediationBinder->Bind<AgentBubbleView>().To<AgentBubbleMediator>();
    }
};

/// A 6 x 4 grid whose Shared bundle is the shipped seed (a test may leave objects out in its constructor).
class SeededWorldFixture : public testing_gameplay::GameplayFixture<SeededWorldContext> {
protected:
    SeededWorldFixture() {
        if (!engine::ComponentRegistry::Shared().Has("SoftCurrencyRewardView")) {
            WorldComponents::Register(engine::ComponentRegistry::Shared());
        }
        bundle = std::make_shared<testing_model::InMemoryAssetBundle>(SharedSeedTemplates());
    }

    void SetUp() override {
        GameplayFixture::SetUp();
        InitGrid({{6, 4}});
    }

    /// As the level ends: the miners and bubbles back to the pool (a pooled view's mediator holds the models).
    void TearDown() override {
        for (const auto agents = Get<IAgentListModel>()->GetRuntimeDataList(); const auto& agent : agents) {
            Get<IPoolListModel>()->ReleasePoolItem(agent->BaseView());
        }
        for (const auto& bubble : Get<IAgentListModel>()->GetAgentBubbleRuntimeVoList()) {
            Get<IPoolListModel>()->ReleasePoolItem(bubble->BubbleView());
        }
        RunFrame();
        GameplayFixture::TearDown();
    }

    void LeaveOut(std::string_view name) {
        auto templates = SharedSeedTemplates();
        templates.erase(std::string(name));
        bundle = std::make_shared<testing_model::InMemoryAssetBundle>(std::move(templates));
    }
    static std::shared_ptr<AgentCreationInfoContainer> Request(std::int32_t level, Vector2Int nodeId) {
        auto request = std::make_shared<AgentCreationInfoContainer>();
        request->configId = "agent_level_" + std::to_string(level);
        request->ageType = AgeType::Shared;
        request->level = level;
        request->nodeId = nodeId;
        return request;
    }
    /// The miner the creation sequence made on the node.
    std::shared_ptr<AgentRuntimeVO> CreateMiner(std::int32_t level, Vector2Int nodeId) const {
        Get<AgentSignals>()->Create.Dispatch(Request(level, nodeId));
        return Get<IAgentListModel>()->GetRuntimeData(nodeId);
    }
    void RunFrames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            RunFrame();
        }
    }
};

}  // namespace quarry::testing_world
