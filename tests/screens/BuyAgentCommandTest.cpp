/*
 * Buys an agent by dispatching the UI signal and checks what the command behind it charged,
 * counted and requested. The results are read straight after the dispatch, from the purchase
 * journal, the request and the log kept by the fixture.
 */
#include <gtest/gtest.h>

#include "model/config/AgentConfigVO.hpp"
#include "screens/support/HudFixture.hpp"

namespace quarry::testing_screens {
namespace {

class BuyAgentCommandTest : public HudFixture {
protected:
    void Buy(std::int32_t level) const { Get<UISignals>()->BuyAgent.Dispatch(level); }
};

TEST_F(BuyAgentCommandTest, ChargesThePriceAndAsksForTheBubbleInTheFirstFreeSlotInOrder) {
    Get<IPlayerModel>()->AddSoftCurrency(20.0);
    Buy(1);
    EXPECT_EQ(purchases, (std::vector<std::string>{"event 1", "remove 8 /1 count 2", "create"}));
    ASSERT_TRUE(request);
    const auto config = Get<IAgentListModel>()->GetConfigVOById(1);
    EXPECT_EQ(request->level, 1);
    EXPECT_EQ(request->configId, config->configId);
    EXPECT_EQ(request->ageType, config->ageType);
    EXPECT_EQ(request->nodeId, (Vector2Int{0, 0}));
}

TEST_F(BuyAgentCommandTest, RefusedPurchasesChargeAndCountNothing) {
    // A null errorLine marks a refusal that must log nothing.
    struct Case {
        const char* name;
        double gold;
        std::int32_t level;
        bool slotsFull;
        const char* errorLine;
    };
    const Case cases[] = {
        {"a cent too little gold, silently", 7.99, 1, false, nullptr},
        {"no configuration for the level", 1000.0, 99, false, "Agent Config VO Not found by level id - Level: 99"},
        {"no free slot", 1000.0, 1, true, "Not available slot to buy new agent."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All rows share one player, so the gold is reset first; otherwise the 7.99 of the first
        // row would add to the next.
        Get<IPlayerModel>()->ResetSoftCurrency();
        Get<IPlayerModel>()->AddSoftCurrency(c.gold);
        // Nothing frees the slots again, so the row that fills them has to come last.
        if (c.slotsFull) {
            FillSlots();
        }
        log.Clear();
        Buy(c.level);
        EXPECT_TRUE(purchases.empty());
        // One agent is already counted before any purchase, which is also why the successful
        // purchase above reports count 2.
        EXPECT_EQ(Get<IPlayerModel>()->GetPurchasedAgentCount(), 1);
        EXPECT_EQ(ErrorLines("BuyAgentCommand"), c.errorLine ? 1u : 0u);
        if (c.errorLine) {
            EXPECT_TRUE(log.Contains(c.errorLine));
        }
    }
}

}  // namespace
}  // namespace quarry::testing_screens
