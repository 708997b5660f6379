/*
 * Checks the miner shown inside a cage resource, from loading the level until both objects are
 * free again. The cage's mediator holds the miner as a child of the cage object, while the agent
 * list knows nothing of it. Removing the cage and tearing down the level must both release that
 * miner, or a reused cage would end up with two.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/Transform.hpp"
#include "world/agents/AgentView.hpp"
#include "world/entities/EntityViewsFixture.hpp"

namespace quarry::testing_world {
namespace {

/// The level's cage of level 2 and the miner standing in it.
class CageResourceMediatorTest : public EntityViewsFixture {
protected:
    [[nodiscard]] std::shared_ptr<ResourceRuntimeVO> Cage() const {
        return Get<IResourceListModel>()->GetRuntimeData(kCageNode);
    }
    [[nodiscard]] std::shared_ptr<CageResourceMediator> MediatorOf(const ResourceRuntimeVO& cage) const {
        return ObjectOf(cage).GetComponent<CageResourceMediator>();
    }
    // Counts direct children only, which is where the mediator puts its miner; one left over from
    // an earlier use would show up here.
    [[nodiscard]] static std::size_t MinersIn(const engine::GameObject& cage) {
        std::size_t count = 0;
        for (const engine::GameObject* child : cage.GetChildren()) {
            count += child->GetComponent<AgentView>() ? 1 : 0;
        }
        return count;
    }
};

TEST_F(CageResourceMediatorTest, CageHoldsTheIdleUnregisteredMinerOfItsLevelAtItsOrigin) {
    Load();
    const auto cage = Cage();
    ASSERT_TRUE(cage);
    const std::shared_ptr<AgentView> miner = MediatorOf(*cage)->Agent();
    ASSERT_TRUE(miner);
    EXPECT_EQ(miner->PoolKey(), "agent_level_2");
    EXPECT_EQ(miner->GetGameObject().GetParent(), &ObjectOf(*cage));
    EXPECT_EQ(miner->GetTransform().LocalPosition(), (engine::Vector3{0.0f, 0.0f, 0.0f}));
    // Unregistered and without mediators, the miner is display only, so the agent rules do not act
    // on it.
    EXPECT_FALSE(miner->registeredWithContext());
    EXPECT_TRUE(miner->Mediators().empty());
    EXPECT_TRUE(miner->GetGameObject().IsActiveSelf());
    EXPECT_EQ(Get<IAgentListModel>()->GetRuntimeDataList().size(), 0u) << "the caged miner is no agent";
}

TEST_F(CageResourceMediatorTest, RemovedCageHandsItsMinerBackWithItself) {
    Load();
    const auto cage = Cage();
    // Kept in a local pointer, so the miner can still be checked once its cage is gone.
    const std::shared_ptr<AgentView> miner = MediatorOf(*cage)->Agent();
    ASSERT_TRUE(miner);
    Get<AssignableSignals>()->Removed.Dispatch(cage);
    RunFrame();
    EXPECT_TRUE(IsFree(miner->GetGameObject()));
    EXPECT_TRUE(IsFree(ObjectOf(*cage)));
}

TEST_F(CageResourceMediatorTest, TeardownFreesTheMinerSoAReusedCageHoldsOne) {
    Load();
    const std::shared_ptr<AgentView> miner = MediatorOf(*Cage())->Agent();
    ASSERT_TRUE(miner);
    engine::GameObject& cageObject = ObjectOf(*Cage());

    TearDownLevel();
    EXPECT_TRUE(IsFree(miner->GetGameObject()));
    Load();

    // The comparison is by address: the second load must get the very same object, otherwise the
    // count below would say nothing about reuse.
    ASSERT_EQ(&ObjectOf(*Cage()), &cageObject);
    EXPECT_EQ(MinersIn(cageObject), 1u);
}

/// Only miners of level 1 are configured.
class CageWithoutAgentConfigurationTest : public CageResourceMediatorTest {
protected:
    // Written in the constructor so that it is in place before Load. The cage is of level 2, so
    // its miner finds no configuration.
    CageWithoutAgentConfigurationTest() {
        resources.Write(ConfigDataSet::kAgentDataPath, R"({"dict": [
            {"configId": "agent_level_1", "name": "Miner Level 1", "ageType": 1, "level": 1, "basePower": 1.0}]})");
    }
};

TEST_F(CageWithoutAgentConfigurationTest, CageHasNoMinerAndIsMinedAsUsual) {
    Load();
    const auto cage = Cage();
    ASSERT_TRUE(cage);
    EXPECT_FALSE(MediatorOf(*cage)->Agent());
    // The failed lookup is logged exactly once, and the cage itself still loads.
    EXPECT_EQ(ErrorLinesWith("CONFIG_DATA_NOT_FOUND => 2"), 1);
    // Removal has to work with no miner to hand back.
    Get<AssignableSignals>()->Removed.Dispatch(cage);
    RunFrame();
    EXPECT_TRUE(IsFree(ObjectOf(*cage)));
}

}  // namespace
}  // namespace quarry::testing_world
