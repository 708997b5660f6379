/*
 * Drops gold and elixir pickups on one node, selects them and checks what follows: the payment,
 * label removal and flight gathered in sent, and the state of the pickup object itself. DropPickup
 * settles which view class a currency takes, while Effect and HasMediator look at the scene
 * objects afterwards. The cases of a table-driven test share one scene, so sent is cleared before
 * each drop, and what one case leaves running can reach the next.
 */
#include <gtest/gtest.h>

#include <string_view>
#include <typeinfo>

#include "world/rewards/RewardPickupFixture.hpp"

namespace quarry::testing_world {
namespace {

constexpr Vector2Int kRewardNode{2, 1};

struct PickupCase {
    std::string_view name;
    CurrencyType currency;
    bool playsEffect;
};
constexpr PickupCase kPickups[]{
    {"gold", CurrencyType::SoftCurrency, true},
    {"elixir", CurrencyType::Elixir, false},
};

class RewardPickupTest : public RewardPickupFixture {
protected:
    // Both branches return the shared base type, so the tests can treat the two pickups alike. Any
    // currency other than SoftCurrency gets the elixir view.
    std::shared_ptr<CurrencyRewardBaseView> DropPickup(CurrencyType currency, double amount) {
        if (currency == CurrencyType::SoftCurrency) {
            return DropReward<SoftCurrencyRewardView>(currency, amount, kRewardNode);
        }
        return DropReward<ElixirRewardView>(currency, amount, kRewardNode);
    }
    [[nodiscard]] std::shared_ptr<RewardCollectView> Effect() const {
        return rootObject->GetComponentInChildren<RewardCollectView>(true);
    }
    // True when either currency's mediator is on the object, so one check serves both cases and
    // also proves after a pickup that neither is left.
    [[nodiscard]] bool HasMediator(const CurrencyRewardBaseView& view) const {
        return view.GetGameObject().GetComponent<SoftCurrencyRewardMediator>() ||
               view.GetGameObject().GetComponent<ElixirCurrencyRewardMediator>();
    }
};

TEST_F(RewardPickupTest, PressPaysTheAmountRemovesTheLabelOnItsNodeAndFliesFromWhereItLay) {
    for (const PickupCase& c : kPickups) {
        SCOPED_TRACE(c.name);
        sent = {};
        const auto view = DropPickup(c.currency, 100.0);
        ASSERT_TRUE(view);
        ASSERT_TRUE(HasMediator(*view));
        // Read before the selection, so the flight's start is compared with where the pickup lay
        // and not with anything the selection did to it.
        const engine::Vector3 lay = view->transform().Position();

        view->Select();

        const bool isGold = c.currency == CurrencyType::SoftCurrency;
        const auto& paid = isGold ? sent.gold : sent.elixir;
        ASSERT_EQ(paid.size(), 1u);
        EXPECT_EQ(paid[0].amount, 100.0);
        EXPECT_EQ(paid[0].cause, CurrencyChangeOperation::ResourceMined);
        ASSERT_TRUE(paid[0].parameter);
        // Compares the dynamic type, so a class derived from engine::Object would fail here.
        EXPECT_EQ(typeid(*paid[0].parameter), typeid(engine::Object));
        EXPECT_TRUE((isGold ? sent.elixir : sent.gold).empty());
        ASSERT_EQ(sent.labelsRemoved.size(), 1u);
        EXPECT_EQ(sent.labelsRemoved[0], tables->GetNode(kRewardNode));
        // Comparing whole vectors checks the count as well as the place: one flight, starting at
        // lay.
        EXPECT_EQ(isGold ? sent.goldFlights : sent.elixirFlights, std::vector<engine::Vector3>{lay});
        EXPECT_TRUE((isGold ? sent.elixirFlights : sent.goldFlights).empty());

        EXPECT_TRUE(Get<IMiningRewardsModel>()->GetRewardList().empty());
        EXPECT_FALSE(view->GetGameObject().IsActiveSelf());
        EXPECT_FALSE(HasMediator(*view));
        const auto effect = Effect();
        // An effect object that is present but inactive counts as no effect, so elixir passes with
        // a missing or an idle one, while gold needs an active one.
        EXPECT_EQ(effect && effect->GetGameObject().IsActiveSelf(), c.playsEffect);
        if (c.playsEffect) {
            EXPECT_EQ(effect->GetNodeId(), kRewardNode);
        }
        // Outlasts gold's one-second effect, which ends on frame 61, so it is no longer active
        // when the elixir case looks for one.
        for (int frame = 0; frame < 61; ++frame) {
            RunFrame();
        }
    }
}

TEST_F(RewardPickupTest, ASecondSelectionPaysAndSendsNothing) {
    for (const PickupCase& c : kPickups) {
        SCOPED_TRACE(c.name);
        sent = {};
        const auto view = DropPickup(c.currency, 40.0);
        ASSERT_TRUE(view);
        // A selection already under way in this frame still holds the pickup's listener.
        const ISelectable::SelectedCallback heldListener = view->OnSelected();

        view->Select();
        heldListener();
        view->Select();

        // Adding both currencies' counts lets one line cover either case: three attempts to
        // collect must leave a single payment in total.
        EXPECT_EQ(sent.gold.size() + sent.elixir.size(), 1u);
        EXPECT_EQ(sent.labelsRemoved.size(), 1u);
        EXPECT_EQ(sent.goldFlights.size() + sent.elixirFlights.size(), 1u);
    }
}

TEST_F(RewardPickupTest, NothingPaidIsStillPaidAsNothing) {
    const auto view = DropPickup(CurrencyType::SoftCurrency, 0.0);
    ASSERT_TRUE(view);
    view->Select();
    ASSERT_EQ(sent.gold.size(), 1u);
    EXPECT_EQ(sent.gold[0].amount, 0.0);
}

TEST_F(RewardPickupTest, CollectEffectReturnsToThePoolOnTheFrameItsSecondIsUp) {
    DropPickup(CurrencyType::SoftCurrency, 10.0)->Select();
    const auto effect = Effect();
    ASSERT_TRUE(effect);
    EXPECT_FLOAT_EQ(effect->RemainingTime(), 1.0f);
    ASSERT_TRUE(effect->GetGameObject().GetComponent<RewardCollectMediator>());

    int frames = 0;
    // The bound of 120 ends the loop even if the effect never goes inactive; the count then fails
    // the check for 61.
    while (effect->GetGameObject().IsActiveSelf() && frames < 120) {
        RunFrame();
        ++frames;
    }

    // Sixty frames of a sixtieth in single precision fall just short of a second.
    EXPECT_EQ(frames, 61);
    EXPECT_FALSE(effect->GetGameObject().GetComponent<RewardCollectMediator>());
    const auto again = DropPickup(CurrencyType::SoftCurrency, 10.0);
    again->Select();
    // The same object must come back, active and with its full second restored, which shows that
    // the effect was reused and reset.
    EXPECT_EQ(Effect(), effect);
    EXPECT_TRUE(effect->GetGameObject().IsActiveSelf());
    EXPECT_FLOAT_EQ(effect->RemainingTime(), 1.0f);
}

TEST_F(RewardPickupTest, APickupNeverMovesWithThePointer) {
    const auto view = DropPickup(CurrencyType::SoftCurrency, 10.0);
    const engine::Vector3 lay = view->transform().Position();
    EXPECT_FALSE(view->CanDrag());
    view->Drag({9.0f, 0.0f, 9.0f});
    RunFrame();
    EXPECT_EQ(view->transform().Position(), lay);
    EXPECT_EQ(view->GetNodeId(), kRewardNode);
}

}  // namespace
}  // namespace quarry::testing_world
