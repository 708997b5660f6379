/*
 * Checks that the agent price starts at 8 and is multiplied by four with each purchase, by running
 * the cost function against the player's purchase count.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "framework/function/IMVCFunctionBinder.hpp"
#include "gameplay/agents/CalculateAgentCostFunction.hpp"
#include "gameplay/support/AgentFixture.hpp"

namespace quarry::testing_gameplay {
namespace {

struct PriceCase {
    std::int32_t purchasedCount;
    double price;
};

using AgentCostTest = AgentFixture;

TEST_F(AgentCostTest, PriceDoublesTwiceWithEachPurchaseWhateverTheLevel) {
    constexpr std::array kPrices{PriceCase{1, 8.0}, PriceCase{2, 32.0}, PriceCase{3, 128.0}, PriceCase{4, 512.0}};
    const auto player = Get<IPlayerModel>();
    const auto functions = Get<IMVCFunctionBinder>();
    for (const PriceCase& row : kPrices) {
        SCOPED_TRACE(row.purchasedCount);
        // The count starts at 1 and rises once per row, so rows must stay in counting order; a
        // mismatch stops the test.
        ASSERT_EQ(player->GetPurchasedAgentCount(), row.purchasedCount);
        for (const std::int32_t level : {1, 3}) {
            EXPECT_EQ((functions->Run<double, CalculateAgentCostFunction>(level)), row.price);
        }
        // Moves the player on to the next row's count.
        player->AgentBought();
    }
}

}  // namespace
}  // namespace quarry::testing_gameplay
