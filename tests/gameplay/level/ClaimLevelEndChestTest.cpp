/*
 * Checks that claiming the level end chest turns the level's earning rate into gold, keeps the
 * amount on the reward and credits it once, after the level's reset. A listener on the currency
 * signal records the credit, and the tests compare that with the reward and the player's balance.
 */
#include <gtest/gtest.h>

#include <memory>

#include "framework/command/IMVCCommandBinder.hpp"
#include "framework/function/IMVCFunctionBinder.hpp"
#include "gameplay/earning/GetEarningPerSecondFunction.hpp"
#include "gameplay/level/ClaimLevelEndChestCommand.hpp"
#include "gameplay/support/LevelFixture.hpp"
#include "model/config/LevelCompleteIncomeReward.hpp"
#include "model/config/MiningCompleteChestReward.hpp"
#include "toolkit/Connection.hpp"

namespace quarry::testing_gameplay {
namespace {

class ClaimLevelEndChestTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        connection = Get<PlayerSignals>()->AddSoftCurrency.AddListener(
            [this](double gold, CurrencyChangeOperation cause, const std::shared_ptr<engine::Object>& source) {
                ++credits;
                creditedGold = gold;
                creditCause = cause;
                hasSource = source != nullptr;
                // Read while the signal is being sent: 0 here and the full sum after the claim
                // show that the old gold was wiped before the payment.
                goldBeforeCredit = Get<IPlayerModel>()->GetSoftCurrency();
            });
        reward->incomeReward = std::make_shared<LevelCompleteIncomeReward>();
        // Thirty seconds of income: a level earning 2 a second would pay 60.
        reward->incomeReward->incomeSeconds = 30.0;
    }
    void TearDown() override { connection.Disconnect(); }

    void Claim() {
        Get<IPlayerModel>()->SetGameLevelIndex(1);
        context->commandBinder->RunCommand<ClaimLevelEndChestCommand>(reward);
    }

    std::shared_ptr<MiningCompleteChestReward> reward = std::make_shared<MiningCompleteChestReward>();
    toolkit::Connection connection;
    int credits = 0;
    double creditedGold = 0.0;
    // Starts at -1 so that a credit that was not heard cannot pass for a balance of 0.
    double goldBeforeCredit = -1.0;
    CurrencyChangeOperation creditCause = CurrencyChangeOperation::Idle;
    bool hasSource = false;
};

TEST_F(ClaimLevelEndChestTest, GoldOfTheLevelsRateIsKeptOnTheRewardAndCreditedAfterTheReset) {
    Load();
    Get<IPlayerModel>()->AddSoftCurrency(40.0);
    // Taken before the claim, since completing the level empties the forge list.
    const double perSecond = Get<IMVCFunctionBinder>()->Run<double, GetEarningPerSecondFunction>(1.0);
    ASSERT_GT(perSecond, 0.0) << "the forge earns";

    Claim();

    ASSERT_TRUE(reward->claimedGold);
    EXPECT_DOUBLE_EQ(*reward->claimedGold, perSecond * 30.0);
    EXPECT_EQ(credits, 1);
    EXPECT_DOUBLE_EQ(creditedGold, *reward->claimedGold);
    EXPECT_EQ(creditCause, CurrencyChangeOperation::ChestOpening);
    EXPECT_TRUE(hasSource);
    EXPECT_DOUBLE_EQ(goldBeforeCredit, 0.0) << "the completion's reset came first";
    EXPECT_DOUBLE_EQ(Get<IPlayerModel>()->GetSoftCurrency(), *reward->claimedGold);
    EXPECT_TRUE(Get<IForgeListModel>()->GetRuntimeDataList().empty()) << "the level completed";
}

// Without Load nothing earns. The claimed gold must still be set, to 0, but no credit may be sent
// for it.
TEST_F(ClaimLevelEndChestTest, WithoutIncomeNothingIsCreditedAndTheClaimReadsZero) {
    Claim();

    ASSERT_TRUE(reward->claimedGold);
    EXPECT_DOUBLE_EQ(*reward->claimedGold, 0.0);
    EXPECT_EQ(credits, 0);
}

}  // namespace
}  // namespace quarry::testing_gameplay
