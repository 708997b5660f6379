/*
 * Follows a mining reward from its creation on a grid node to its collection or to the end of the
 * level. CreateReward has to take a pickup from the pool, occupy the node, list the value object
 * and announce the amount; DisableReward and SendAllRewardsToPoolCommand undo this. The tests read
 * the outcome from several sides at once: the reward list, the fake pool's taken and released
 * views, the grid's node data and the announcements collected in shown.
 */
#include "model/lists/MiningRewardsModel.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.hpp"
#include "model/grid/GridLevelTables.hpp"
#include "model/grid/GridModel.hpp"
#include "model/lists/ListModelFixture.hpp"
#include "model/records/PlayerResourceRewardData.hpp"
#include "model/runtime/ElixirRewardRuntimeVO.hpp"
#include "model/runtime/SoftCurrencyRewardRuntimeVO.hpp"
#include "model/signals/ResourceSignals.hpp"
#include "model/support/FakeRewardPool.hpp"
#include "model/support/GridTestScene.hpp"
#include "toolkit/ScopedConnection.hpp"

namespace quarry {
namespace {

using testing_model::FakeRewardPool;

/// A 4 x 3 grid, pools of fake pickups, and the announcements of the rewards' labels.
class MiningRewardsModelTest : public testing_lists::ListModelFixture {
protected:
    // The bindings must stand before Make builds the rewards model, which works with the pool, the
    // grid and the signals given here. The listener is added last and records announcements for
    // the tests to compare.
    MiningRewardsModelTest() {
        tables->Init(testing_model::MakeGridScene({{4, 3}}));
        gridModel->SetView(tables);
        // The base fixture already binds a pool list model, so that binding is removed before the
        // fake pool takes its place.
        binder->Unbind<IPoolListModel>();
        binder->Bind<IPoolListModel>().ToValue(pool);
        binder->Bind<IGridModel>().ToValue(gridModel);
        binder->Bind<ResourceSignals>().ToValue(resourceSignals);
        rewards = Make<MiningRewardsModel>();
        connection = resourceSignals->DisplayCurrencyRewardUI.AddListener(
            [this](const std::shared_ptr<Node>& node, double amount) {
                // Writes node and amount as one text, so that node {2, 1} with 45.0 becomes "2,1
                // 45". The cast drops any fraction, which is why the tests use whole amounts.
                shown.push_back(std::to_string(node->id.x) + "," + std::to_string(node->id.y) + " " +
                                std::to_string(static_cast<int>(amount)));
            });
    }

    [[nodiscard]] std::shared_ptr<Node> At(std::int32_t x, std::int32_t y) const {
        return tables->GetNode(Vector2Int{x, y});
    }
    // Expects exactly one listed reward. An EXPECT does not end the test, so an empty list gives
    // an empty string here instead of an access past the end.
    [[nodiscard]] std::string OnlyRuntimeId() const {
        EXPECT_EQ(rewards->GetRewardList().size(), 1u);
        return rewards->GetRewardList().empty() ? std::string() : rewards->GetRewardList()[0]->RuntimeId();
    }

    std::shared_ptr<engine::GameObject> grid = engine.GetScene().CreateGameObject("grid");
    // Needs the transform of grid, so grid has to be declared before it: members are initialised
    // in the order of their declaration.
    std::shared_ptr<GridLevelTables> tables = std::make_shared<GridLevelTables>(grid->GetTransform());
    std::shared_ptr<GridModel> gridModel = std::make_shared<GridModel>();
    std::shared_ptr<FakeRewardPool> pool =
        std::make_shared<FakeRewardPool>(engine.GetScene().CreateGameObject("pools"));
    std::shared_ptr<ResourceSignals> resourceSignals = std::make_shared<ResourceSignals>();
    std::shared_ptr<MiningRewardsModel> rewards;
    // Declared after resourceSignals and therefore destroyed before it, as members go in reverse
    // order. The listener holds this, so the connection must not outlive the fixture.
    toolkit::ScopedConnection connection;
    std::vector<std::string> shown;
};

// One currency with the pool key its pickup must come from and the node it is created on. isGold
// tells which of the two value object types is expected; the other cast must then fail.
struct CreateCase {
    std::string_view name;
    CurrencyType currency;
    std::string_view poolKey;
    bool isGold;
    Vector2Int nodeId;
};

TEST_F(MiningRewardsModelTest, GoldAndElixirLieOnTheirNodeWithAPickupOfTheirOwn) {
    const std::vector<CreateCase> cases{{"gold", CurrencyType::SoftCurrency, "CoinItem", true, {2, 1}},
                                        {"elixir", CurrencyType::Elixir, "ElixirItem", false, {3, 2}}};
    for (const CreateCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases share one fixture. Without this the gold of the first pass would still be
        // listed in the second, and the size check of one would fail with two; shown is cleared
        // for the same reason.
        rewards->SendAllRewardsToPoolCommand();
        shown.clear();

        rewards->CreateReward(c.currency, 45.0, At(c.nodeId.x, c.nodeId.y));

        ASSERT_EQ(rewards->GetRewardList().size(), 1u);
        const auto& reward = rewards->GetRewardList()[0];
        EXPECT_EQ(std::dynamic_pointer_cast<SoftCurrencyRewardRuntimeVO>(reward) != nullptr, c.isGold);
        EXPECT_EQ(std::dynamic_pointer_cast<ElixirRewardRuntimeVO>(reward) != nullptr, !c.isGold);
        const auto views = pool->TakenOf(c.poolKey);
        ASSERT_EQ(views.size(), 1u);
        EXPECT_EQ(reward->BaseView(), views[0]);
        // View and value object must carry the same runtime id, because collecting a reward names
        // it by that id alone.
        EXPECT_EQ(views[0]->GetRuntimeId(), reward->RuntimeId());
        EXPECT_EQ(reward->RuntimeId().size(), 36u);
        EXPECT_EQ(views[0]->nodeId, c.nodeId);
        EXPECT_EQ(views[0]->registrations, 1);
        // The node has to lead back to this very value object, not just to an equal one: shared
        // pointers compare by address.
        EXPECT_EQ(gridModel->GetNodeEntityData(At(c.nodeId.x, c.nodeId.y))->GetRuntimeVO(), reward);
        EXPECT_EQ(rewards->GetReward(reward->RuntimeId(), c.currency), 45.0);
        EXPECT_EQ(shown,
                  (std::vector<std::string>{std::to_string(c.nodeId.x) + "," + std::to_string(c.nodeId.y) + " 45"}));
    }
}

TEST_F(MiningRewardsModelTest, CurrenciesWithoutAPickupAndARefusedPickupLeaveNothing) {
    // Four attempts on four different nodes, so that the empty node list below speaks for each of
    // them. The third goes through the overload that takes a reward object instead of a currency
    // and an amount.
    rewards->CreateReward(CurrencyType::Diamond, 5.0, At(0, 0));
    rewards->CreateReward(CurrencyType::Chest, 1.0, At(1, 0));
    rewards->CreateReward(std::make_shared<MiningCompleteChestReward>(), At(2, 0));
    // Gold normally has a pickup, so the refusal is set just before the last attempt. It shows
    // that a reward without a view is neither listed, put on the grid nor announced.
    pool->refusedKey = "CoinItem";
    rewards->CreateReward(CurrencyType::SoftCurrency, 30.0, At(3, 0));

    EXPECT_TRUE(rewards->GetRewardList().empty());
    EXPECT_TRUE(pool->taken.empty());
    EXPECT_TRUE(gridModel->NodeEntityDataList().empty());
    EXPECT_TRUE(shown.empty());
}

TEST_F(MiningRewardsModelTest, CollectedGoldPlaysItsEffectFreesItsNodeAndForgetsTheSavedReward) {
    // Saves a reward for the same node and currency first, since CreateReward is not what is being
    // tested for saving here. Collecting must remove this record too, or the list checked below
    // would not be empty.
    player->AddResourceReward({1, 2}, CurrencyType::SoftCurrency, 60.0, nullptr);
    rewards->CreateReward(CurrencyType::SoftCurrency, 60.0, At(1, 2));
    const std::string id = OnlyRuntimeId();

    rewards->DisableReward(id, CurrencyType::SoftCurrency);

    const auto effects = pool->TakenOf("coin_collect");
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0]->nodeId, (Vector2Int{1, 2}));
    EXPECT_EQ(effects[0]->registrations, 1);
    // Only the coin itself goes back to the pool at this point. The collect effect was taken from
    // the same pool but is not among the released views.
    EXPECT_EQ(pool->released, (std::vector{pool->TakenOf("CoinItem")[0]}));
    EXPECT_TRUE(gridModel->NodeEntityDataList().empty());
    EXPECT_TRUE(player->GetResourceRewardsList().empty());
    EXPECT_TRUE(rewards->GetRewardList().empty());
    EXPECT_EQ(rewards->GetReward(id, CurrencyType::SoftCurrency), 0.0);

    // The id is no longer listed, so a second collection and the end of the level must find
    // nothing to do. A pickup released twice would raise the count from 1 to 2.
    rewards->DisableReward(id, CurrencyType::SoftCurrency);
    rewards->SendAllRewardsToPoolCommand();
    EXPECT_EQ(pool->released.size(), 1u);
    EXPECT_EQ(pool->TakenOf("coin_collect").size(), 1u);
}

TEST_F(MiningRewardsModelTest, CollectedElixirHasNoEffect) {
    rewards->CreateReward(CurrencyType::Elixir, 2.0, At(0, 1));
    rewards->DisableReward(OnlyRuntimeId(), CurrencyType::Elixir);
    EXPECT_TRUE(pool->TakenOf("coin_collect").empty());
    EXPECT_TRUE(rewards->GetRewardList().empty());
}

TEST_F(MiningRewardsModelTest, AmountIsOnlyGivenForGoldAndElixir) {
    rewards->CreateReward(CurrencyType::SoftCurrency, 12.0, At(0, 0));
    const std::string id = OnlyRuntimeId();
    // The currency decides whether an amount is given at all, not which reward is meant: the gold
    // reward also answers with 12.0 when asked for as elixir, while diamond gives 0.0.
    EXPECT_EQ(rewards->GetReward(id, CurrencyType::Elixir), 12.0);
    EXPECT_EQ(rewards->GetReward(id, CurrencyType::Diamond), 0.0);
    EXPECT_EQ(rewards->GetReward("unknown", CurrencyType::SoftCurrency), 0.0);
}

TEST_F(MiningRewardsModelTest, EndOfLevelReturnsEveryPickupInListOrder) {
    rewards->CreateReward(CurrencyType::SoftCurrency, 1.0, At(0, 0));
    rewards->CreateReward(CurrencyType::Elixir, 1.0, At(1, 0));
    rewards->CreateReward(CurrencyType::SoftCurrency, 1.0, At(2, 0));

    rewards->SendAllRewardsToPoolCommand();

    // Compares whole sequences, so gold, elixir, gold must come back in just that order and not
    // grouped by currency. It also shows that clearing the level takes no collect effect, which
    // would appear in taken but not in released.
    EXPECT_EQ(pool->released, pool->taken);
    EXPECT_TRUE(rewards->GetRewardList().empty());
}

}  // namespace
}  // namespace quarry
