/*
 * Follows the reward of a mined rock from the moment it is laid on the node, through its stored
 * record, to its collection by a tap, a drop or the end of the level. Commands are run directly or
 * bound in sequence between small helper commands, which feed in a value and record what comes
 * out. Pickups get their tap behaviour from MediatePickups, which has to run after the rewards are
 * laid and before one is selected. The results show in the player's stored rewards, the rewards
 * model, the pool and the lists filled by signal listeners.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/log/CaptureLogSink.hpp"
#include "framework/function/IMVCFunctionBinder.hpp"
#include "gameplay/mining/MiningFixture.hpp"
#include "gameplay/rewards/CalculateResourceSoftCurrencyIncomeSecondsFunction.hpp"
#include "gameplay/rewards/CreateResourceCageRewardIncomeCommand.hpp"
#include "gameplay/rewards/CreateResourceElixirIncomeCommand.hpp"
#include "gameplay/rewards/CreateResourceIncomeCommand.hpp"
#include "gameplay/rewards/CreateResourceRewardsCommand.hpp"
#include "gameplay/rewards/RewardCollection.hpp"
#include "gameplay/rewards/SendAllMiningRewardsToPoolCommand.hpp"
#include "gameplay/rewards/TryToAutoCollectRewardCommand.hpp"
#include "model/grid/GridLevelTables.hpp"
#include "model/grid/GridModel.hpp"
#include "model/grid/SelectedEntityModel.hpp"
#include "model/lists/AgentCreationInfoContainer.hpp"
#include "model/lists/AgentListModel.hpp"
#include "model/lists/MiningRewardsModel.hpp"
#include "model/lists/ResourceListModel.hpp"
#include "model/player/SaveLoadStrings.hpp"
#include "model/records/PlayerResourceData.hpp"
#include "model/records/PlayerResourceRewardData.hpp"
#include "model/signals/AgentSignals.hpp"
#include "model/signals/GridSignals.hpp"
#include "model/signals/LevelSignals.hpp"
#include "model/signals/ResourceSignals.hpp"
#include "model/support/GridTestScene.hpp"

namespace quarry {
namespace {

using testing_model::FakeRewardView;

/// The first step of a drop as the tests run it: hands on the node it is given.
class HandsOnHighlightedNode final : public MVCCommand<> {
public:
    // Release passes its values on to the next command of the sequence, here the node as it stands
    // at the moment of the dispatch.
    void Execute() override { Release({toolkit::Value(highlighted)}); }
    // Static because the binder creates the command, so a test has no instance on which to set the
    // node.
    static std::shared_ptr<Node> highlighted;
};
std::shared_ptr<Node> HandsOnHighlightedNode::highlighted;

/// The step after the collection: writes down what reached it.
class RecordsHandedOnNode final : public MVCCommand<std::shared_ptr<Node>> {
public:
    void Execute(std::shared_ptr<Node> node) override { handedOn.push_back(std::move(node)); }
    // Static for the same reason: the test reads it after the command has run.
    static std::vector<std::shared_ptr<Node>> handedOn;
};
std::vector<std::shared_ptr<Node>> RecordsHandedOnNode::handedOn;

/// The level flow around the end of a level, as the tests run it: the completed level 4, then what is handed on.
class HandsOnCompletedLevel final : public MVCCommand<> {
public:
    // The typed 4 matches the std::int32_t that the last command of the sequence takes.
    void Execute() override { Release({toolkit::Value(std::int32_t{4})}); }
};
class RecordsHandedOnLevel final : public MVCCommand<std::int32_t> {
public:
    void Execute(std::int32_t level) override { handedOn.push_back(level); }
    static std::vector<std::int32_t> handedOn;
};
std::vector<std::int32_t> RecordsHandedOnLevel::handedOn;

/// The mining fixture with a selection, pickups that collect
/// through the collection rule as their mediators do, and what the reward signals announce.
class MinedRockRewardsTest : public testing_mining::MiningFixture {
protected:
    MinedRockRewardsTest() {
        // Static members outlive a single test, so they are reset here; otherwise a node from the
        // test before would leak into the next one. The recorded levels are cleared by the one
        // test that uses them.
        HandsOnHighlightedNode::highlighted = nullptr;
        RecordsHandedOnNode::handedOn.clear();
        // The member is already initialised when the constructor's body runs, so the commands and
        // the tests share this one selection.
        game->injectionBinder->Bind<ISelectedEntityModel>().ToValue(selection);
        connections.push_back(agentSignals->Create.AddListener(
            [this](const std::shared_ptr<AgentCreationInfoContainer>& creation) { created.push_back(creation); }));
        connections.push_back(resourceSignals->DisableCurrencyRewardUI.AddListener(
            [this](const std::shared_ptr<Node>& node) { labelsRemoved.push_back(node); }));
        connections.push_back(resourceSignals->CollectSoftCurrencyReward.AddListener(
            [this](engine::Vector3 point) { goldFlights.push_back(point); }));
        connections.push_back(resourceSignals->CollectElixirCurrencyReward.AddListener(
            [this](engine::Vector3 point) { elixirFlights.push_back(point); }));
        connections.push_back(playerSignals->AddElixirCurrency.AddListener(
            [this](double amount, CurrencyChangeOperation cause, const std::shared_ptr<engine::Object>&) {
                // Reuses the payment record of the earning fixture: its gold field holds the
                // elixir amount here, and the last field is left null.
                elixirPaid.push_back({amount, cause, nullptr});
            }));
    }

    [[nodiscard]] std::shared_ptr<Node> At(std::int32_t x, std::int32_t y) const {
        return tables->GetNode(Vector2Int{x, y});
    }

    /// The pickup mediators' part: a selected pickup collects its reward.
    void MediatePickups() {
        // Wires only the rewards in the list at the time of the call; one laid later needs another
        // call.
        for (const auto& reward : rewards->GetRewardList()) {
            const auto view = reward->GetEntityView<FakeRewardView>();
            // The kind is told by the pool key: "CoinItem" means gold and any other key is taken
            // as elixir, so this fits tests that lay only these two.
            const CurrencyType currency =
                view->PoolKey() == "CoinItem" ? CurrencyType::SoftCurrency : CurrencyType::Elixir;
            // Captures a plain pointer, because a shared one kept in the view's own callback would
            // make the view own itself and never be freed.
            view->SetOnSelected([this, view = view.get(), currency] {
                RewardCollection::Collect(*view, currency, *rewards, *gridModel, *playerSignals, *resourceSignals);
            });
        }
    }
    // Keeps the order of the player's list, so a test can compare both kinds and order in one go.
    [[nodiscard]] std::vector<CurrencyType> StoredTypes() const {
        std::vector<CurrencyType> types;
        for (const auto& reward : player->GetResourceRewardsList()) {
            types.push_back(reward->rewardType);
        }
        return types;
    }

    std::shared_ptr<SelectedEntityModel> selection = std::make_shared<SelectedEntityModel>();
    std::vector<std::shared_ptr<AgentCreationInfoContainer>> created;
    std::vector<std::shared_ptr<Node>> labelsRemoved;
    std::vector<engine::Vector3> goldFlights;
    std::vector<engine::Vector3> elixirFlights;
    std::vector<testing_earning::Payment> elixirPaid;
};

TEST_F(MinedRockRewardsTest, RockPaysFifteenSecondsPerLevelPlusFifteen) {
    // Seconds are 15 times the level plus 15: level 1 gives 15 + 15 = 30, level 2 gives 30 + 15 =
    // 45 and level 3 gives 45 + 15 = 60.
    const std::vector<std::pair<std::int32_t, double>> cases{{1, 30.0}, {2, 45.0}, {3, 60.0}};
    for (const auto& [level, seconds] : cases) {
        SCOPED_TRACE(level);
        // The level doubles as the x of the node, so the three rocks do not share one.
        const auto rock = PlaceRock({level, 0}, 100.0, "rock_stone", level);
        const double paid = game->functionBinder->Run<double, CalculateResourceSoftCurrencyIncomeSecondsFunction>(rock);
        EXPECT_EQ(paid, seconds);
    }
}

TEST_F(MinedRockRewardsTest, GoldIsTheLevelsEarningOverThoseSecondsLaidAndStored) {
    // The station is what makes the level earn. The level 3 rock pays for 60 seconds, so the
    // expected 600 means earnings of 10 a second.
    PlaceStation("smithy", {0, 0});
    const auto rock = PlaceRock({2, 1}, 100.0, "rock_stone", 3);

    game->commandBinder->RunCommand<CreateResourceIncomeCommand>(rock);

    ASSERT_EQ(rewards->GetRewardList().size(), 1u);
    // The amount is checked twice, in the model that serves the pickup and in the player's stored
    // record, since the two must agree for the reward to survive a reload.
    EXPECT_EQ(rewards->GetReward(rewards->GetRewardList()[0]->RuntimeId(), CurrencyType::SoftCurrency), 600.0);
    ASSERT_EQ(player->GetResourceRewardsList().size(), 1u);
    const auto& stored = *player->GetResourceRewardsList()[0];
    EXPECT_EQ(stored.nodeId, (Vector2Int{2, 1}));
    EXPECT_EQ(stored.rewardType, CurrencyType::SoftCurrency);
    EXPECT_EQ(stored.currencyReward, 600.0);
    EXPECT_EQ(stored.chestReward, nullptr);
}

TEST_F(MinedRockRewardsTest, LevelWithoutEarnersStillLaysAndStoresGoldOfZero) {
    // With no station the earning is 0, and 30 seconds of it are still 0. The pickup and its
    // record must appear all the same.
    game->commandBinder->RunCommand<CreateResourceIncomeCommand>(PlaceRock({1, 1}, 100.0, "rock_stone"));
    ASSERT_EQ(rewards->GetRewardList().size(), 1u);
    EXPECT_EQ(StoredTypes(), (std::vector{CurrencyType::SoftCurrency}));
    EXPECT_EQ(player->GetResourceRewardsList()[0]->currencyReward, 0.0);
}

TEST_F(MinedRockRewardsTest, ElixirRockLeavesItsElixirStoredAsElixir) {
    const auto rock = PlaceRock({3, 2}, 100.0, "rock_elixir");
    // Set by hand so that the amount is known; the placed rock's configuration row names no elixir
    // amount.
    rock->elixirEarning = 7;

    game->commandBinder->RunCommand<CreateResourceElixirIncomeCommand>(rock);

    ASSERT_EQ(pool->TakenOf("ElixirItem").size(), 1u);
    EXPECT_EQ(StoredTypes(), (std::vector{CurrencyType::Elixir}));
    EXPECT_EQ(player->GetResourceRewardsList()[0]->currencyReward, 7.0);
}

TEST_F(MinedRockRewardsTest, CageFreesAnAgentOfItsLevelOnItsNode) {
    // Only "miner_4" has level 4 among the configured agents, so the level alone settles which id
    // is expected.
    game->commandBinder->RunCommand<CreateResourceCageRewardIncomeCommand>(PlaceRock({4, 3}, 100.0, "rock_cage", 4));
    ASSERT_EQ(created.size(), 1u);
    EXPECT_EQ(created[0]->level, 4);
    EXPECT_EQ(created[0]->configId, "miner_4");
    EXPECT_EQ(created[0]->ageType, AgeType::StoneAge);
    EXPECT_EQ(created[0]->nodeId, (Vector2Int{4, 3}));
    // A cage pays with an agent, announced through the Create signal, so no reward may be stored
    // for its node.
    EXPECT_TRUE(player->GetResourceRewardsList().empty());
}

TEST_F(MinedRockRewardsTest, StoredRewardsComeBackByTypeWithoutWritingAnything) {
    // Five rewards stand on the grid, each of a different type, and the sixth at {9, 9} lies
    // outside it. Just two pickups are expected, so neither the other three types nor the sixth
    // reward is laid.
    player->AddResourceReward({0, 0}, CurrencyType::SoftCurrency, 30.0, nullptr);
    player->AddResourceReward({1, 0}, CurrencyType::Elixir, 2.0, nullptr);
    player->AddResourceReward({2, 0}, CurrencyType::Diamond, 5.0, nullptr);
    player->AddResourceReward({3, 0}, CurrencyType::Chest, 1.0, nullptr);
    player->AddResourceReward({4, 0}, CurrencyType::Ads, 1.0, nullptr);
    player->AddResourceReward({9, 9}, CurrencyType::SoftCurrency, 45.0, nullptr);
    // Taken after the rewards are added and before the command runs, so any write by the command
    // would show as a difference.
    const auto before = Stored(SaveLoadStrings::RESOURCES_DATA);
    // Created only now, so that messages from the set-up are not counted.
    engine::CaptureLogSink log;

    game->commandBinder->RunCommand<CreateResourceRewardsCommand>();

    EXPECT_EQ(pool->TakenOf("CoinItem").size(), 1u);
    EXPECT_EQ(pool->TakenOf("ElixirItem").size(), 1u);
    // The total over all keys shows that nothing else was taken from the pool under another name.
    EXPECT_EQ(pool->taken.size(), 2u);
    EXPECT_EQ(pool->TakenOf("CoinItem")[0]->nodeId, (Vector2Int{0, 0}));
    EXPECT_EQ(rewards->GetReward(rewards->GetRewardList()[1]->RuntimeId(), CurrencyType::Elixir), 2.0);
    EXPECT_EQ(log.CountOf(engine::LogLevel::Error), 1u);
    // Records that were not laid stay in the list too: all six are still there.
    EXPECT_EQ(player->GetResourceRewardsList().size(), 6u);
    EXPECT_EQ(Stored(SaveLoadStrings::RESOURCES_DATA), before);
}

TEST_F(MinedRockRewardsTest, TappedGoldPaysAsResourceMinedAndGoesWithItsRecordLabelAndFlight) {
    player->AddResourceReward({2, 2}, CurrencyType::SoftCurrency, 60.0, nullptr);
    game->commandBinder->RunCommand<CreateResourceRewardsCommand>();
    MediatePickups();
    const auto coin = pool->TakenOf("CoinItem")[0];
    // Read before the tap, since the coin is given up while it is collected and the flight has to
    // start from where it lay.
    const engine::Vector3 coinPosition = coin->transform().Position();

    // Runs the callback set by MediatePickups; without that call the tap would not reach the
    // collection.
    coin->Select();

    ASSERT_EQ(payments.size(), 1u);
    EXPECT_EQ(payments[0].gold, 60.0);
    EXPECT_EQ(payments[0].cause, CurrencyChangeOperation::ResourceMined);
    // Record, list entry, label and flight must all go in the same tap. A record left behind would
    // bring the coin back the next time stored rewards are laid.
    EXPECT_TRUE(player->GetResourceRewardsList().empty());
    EXPECT_TRUE(rewards->GetRewardList().empty());
    EXPECT_EQ(labelsRemoved, (std::vector{At(2, 2)}));
    EXPECT_EQ(goldFlights, (std::vector{coinPosition}));
    EXPECT_EQ(pool->TakenOf("coin_collect").size(), 1u);
    EXPECT_TRUE(elixirFlights.empty());
}

TEST_F(MinedRockRewardsTest, TappedElixirPaysElixirWithoutCollectEffect) {
    player->AddResourceReward({1, 3}, CurrencyType::Elixir, 3.0, nullptr);
    game->commandBinder->RunCommand<CreateResourceRewardsCommand>();
    MediatePickups();

    pool->TakenOf("ElixirItem")[0]->Select();

    ASSERT_EQ(elixirPaid.size(), 1u);
    EXPECT_EQ(elixirPaid[0].gold, 3.0);
    EXPECT_EQ(elixirPaid[0].cause, CurrencyChangeOperation::ResourceMined);
    // An empty gold list shows that elixir does not also go out as gold.
    EXPECT_TRUE(payments.empty());
    EXPECT_TRUE(pool->TakenOf("coin_collect").empty());
    EXPECT_EQ(elixirFlights.size(), 1u);
}

TEST_F(MinedRockRewardsTest, DropOnACoinCollectsItThenTheDropGoesOn) {
    // The order matters: the first command supplies the node, the second may collect and the third
    // records what the second passed on.
    game->commandBinder->Bind(gridSignals->SelectedEntityReleased)
        .To<HandsOnHighlightedNode>()
        .To<TryToAutoCollectRewardCommand>()
        .To<RecordsHandedOnNode>()
        .InSequence();
    player->AddResourceReward({3, 1}, CurrencyType::SoftCurrency, 45.0, nullptr);
    game->commandBinder->RunCommand<CreateResourceRewardsCommand>();
    MediatePickups();
    selection->StartNode = At(0, 0);

    struct DropCase {
        std::string_view name;
        std::shared_ptr<Node> target;
        std::size_t paymentsAfter;
    };
    // Payments add up over the cases, so the empty node has to come first: 0 after it, then 1
    // after the coin. In the other order the expected counts would not hold.
    const std::vector<DropCase> cases{{"onto an empty node", At(4, 3), 0}, {"onto the coin", At(3, 1), 1}};
    for (const DropCase& c : cases) {
        SCOPED_TRACE(c.name);
        RecordsHandedOnNode::handedOn.clear();
        selection->TargetNode = c.target;

        // Each dispatch runs the whole sequence again with the target set just above.
        gridSignals->SelectedEntityReleased.Dispatch();

        EXPECT_EQ(payments.size(), c.paymentsAfter);
        // The highlighted node is null here, and exactly one null must arrive in both cases:
        // collecting neither stops the sequence nor changes what is passed on.
        EXPECT_EQ(RecordsHandedOnNode::handedOn, (std::vector<std::shared_ptr<Node>>{nullptr}));
    }
    EXPECT_TRUE(rewards->GetRewardList().empty());
}

TEST_F(MinedRockRewardsTest, DropBesideAMinedEntityCollectsWhatStandsOnTheHighlightedNode) {
    game->commandBinder->Bind(gridSignals->SelectedEntityReleased)
        .To<HandsOnHighlightedNode>()
        .To<TryToAutoCollectRewardCommand>()
        .To<RecordsHandedOnNode>()
        .InSequence();
    player->AddResourceReward({1, 1}, CurrencyType::SoftCurrency, 45.0, nullptr);
    game->commandBinder->RunCommand<CreateResourceRewardsCommand>();
    MediatePickups();
    const auto rock = PlaceRock({3, 3}, 100.0, "rock_stone");
    // The drop aims at the rock's node {3, 3}, while the coin lies on the highlighted node {1, 1}.
    // A payment can therefore only come from looking at the highlighted node.
    selection->StartNode = At(0, 0);
    selection->TargetNode = At(3, 3);
    HandsOnHighlightedNode::highlighted = At(1, 1);

    gridSignals->SelectedEntityReleased.Dispatch();

    EXPECT_EQ(payments.size(), 1u);
    // The highlighted node must still reach the next step after its coin has been collected.
    EXPECT_EQ(RecordsHandedOnNode::handedOn, (std::vector{At(1, 1)}));
}

TEST_F(MinedRockRewardsTest, EndOfLevelReturnsEveryPickupAndHandsTheLevelOn) {
    RecordsHandedOnLevel::handedOn.clear();
    // Local to this test, so the binding made on it has to be undone before the test ends.
    LevelSignals levelSignals;
    game->commandBinder->Bind(levelSignals.Completed)
        .To<HandsOnCompletedLevel>()
        .To<SendAllMiningRewardsToPoolCommand>()
        .To<RecordsHandedOnLevel>()
        .InSequence();
    player->AddResourceReward({0, 1}, CurrencyType::SoftCurrency, 1.0, nullptr);
    player->AddResourceReward({0, 2}, CurrencyType::Elixir, 1.0, nullptr);
    game->commandBinder->RunCommand<CreateResourceRewardsCommand>();

    levelSignals.Completed.Dispatch();

    // Comparing the contents, and not just the count, shows that the very views taken are the ones
    // that came back.
    EXPECT_EQ(pool->released, pool->taken);
    EXPECT_EQ(pool->released.size(), 2u);
    EXPECT_TRUE(rewards->GetRewardList().empty());
    // The 4 from the first command has to come through the clean-up unchanged.
    EXPECT_EQ(RecordsHandedOnLevel::handedOn, (std::vector<std::int32_t>{4}));
    // The binder belongs to the fixture and outlives the local signals, so it must not keep a
    // binding to a signal that is about to be destroyed.
    game->commandBinder->Unbind(levelSignals.Completed);
}

}  // namespace
}  // namespace quarry
