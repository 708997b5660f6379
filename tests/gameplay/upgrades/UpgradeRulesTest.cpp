/*
 * Checks what an upgrade offer contains and what an upgrade press does to level, gold, save data
 * and signals. `Offer` runs the offer function in the game context, while a press is a dispatch of
 * `AttemptToUpgrade`, which runs two bound commands in sequence. Tests place an entity, give the
 * player gold worked out from the entity's own prices, then compare the result with sums from
 * `Prices`. Many of those comparisons are exact on doubles, so the order of additions matters.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gameplay/upgrades/AttemptToUpgradeCommand.hpp"
#include "gameplay/upgrades/EarnerContextFixture.hpp"
#include "gameplay/upgrades/GetUpgradeDataContainerFunction.hpp"
#include "gameplay/upgrades/UpgradeUpgradeableEntityCommand.hpp"
#include "model/commands/RemoveSoftCurrencyCommand.hpp"
#include "model/player/SaveLoadStrings.hpp"
#include "model/properties/Price.hpp"

namespace quarry {
namespace {

/// The earners' context with the upgrade press bound to its two steps and the gold removal to the player's command;
/// heard: the gold change with its cause, `Upgraded` and the analytics event, each with the level reached.
class UpgradeRulesTest : public testing_gameplay::EarnerContextFixture {
protected:
    // The base constructor has finished by now, so the signals and the context can be used for
    // binding.
    explicit UpgradeRulesTest(bool withBarTables = true) : EarnerContextFixture(withBarTables) {
        Commands().Bind(playerSignals->RemoveSoftCurrency).To<RemoveSoftCurrencyCommand>();
        // The order of the two `To` calls is the order of the steps: the attempt comes first, the
        // upgrade second.
        Commands()
            .Bind(upgradeableSignals->AttemptToUpgrade)
            .To<AttemptToUpgradeCommand>()
            .To<UpgradeUpgradeableEntityCommand>()
            .InSequence();
        // The currency type and the source object are left out of the line. `std::to_string`
        // writes a double with six decimals, so expected lines have to be built with it too.
        Hear(analyticsSignals->PlayerCurrencyChangedRouter, "gold ",
             [](double change, CurrencyChangeOperation cause, CurrencyType, const std::shared_ptr<engine::Object>&) {
                 return std::to_string(change) + " cause " + std::to_string(static_cast<int>(cause));
             });
        // Reads the level while the signal is being dispatched, so a line shows the level the
        // listener would see at that moment.
        const auto level = [](const std::shared_ptr<IUpgradeableRuntimeVO>& entity) {
            return std::to_string(entity->EntityLevel());
        };
        Hear(upgradeableSignals->Upgraded, "upgraded to ", level);
        Hear(analyticsSignals->EntityUpgraded, "event ", level);
    }

    // Asks for the offer without pressing, so a test can look at it before anything is bought.
    [[nodiscard]] std::shared_ptr<UpgradeDataContainer> Offer(const std::shared_ptr<IUpgradeableRuntimeVO>& entity) {
        return Functions()->Run<std::shared_ptr<UpgradeDataContainer>, GetUpgradeDataContainerFunction>(entity);
    }
    /// The summed step prices from `level` on, added in order as the offer adds them.
    static double Prices(const IUpgradeableRuntimeVO& entity, std::int32_t level, std::int32_t count) {
        // For level 3 and a count of 2 this is the price at 3 plus the price at 4. Another order
        // of adding could round differently and break the exact comparisons.
        double sum = 0.0;
        for (std::int32_t step = 0; step < count; ++step) {
            sum += entity.Price()->CalculateValue(level + step);
        }
        return sum;
    }
    // Reads the first saved entry only, so it suits tests that place a single entity of that kind.
    [[nodiscard]] std::int32_t SavedLevel(std::string_view key) const {
        return SavedList(key)[0]["level"].get<std::int32_t>();
    }
};

// With no multiplier levels to stop at, only the gold limits how many levels an offer buys.
class UpgradeRulesWithoutBarTablesTest : public UpgradeRulesTest {
protected:
    UpgradeRulesWithoutBarTablesTest() : UpgradeRulesTest(false) {}
};

// In the first case a mill at level 3 has gold for five levels, but the next multiplier level is
// 5, so two are bought. In the second, gold for eight levels from level 5 is cut to five by level
// 10. In the third, the gold runs out after three levels, short of 10.
TEST_F(UpgradeRulesTest, OfferBuysWhatTheGoldCoversUpToTheNextMultiplierLevel) {
    struct Case {
        const char* name;
        std::int32_t level;
        std::int32_t goldForLevels;
        std::int32_t bought;
        std::optional<std::int32_t> next;
        std::int32_t previous;
    };
    const std::array kCases{
        Case{"stops at the next multiplier level", 3, 5, 2, 5, 1},
        Case{"right at a multiplier level, up to the next", 5, 8, 5, 10, 5},
        Case{"gold for part of the way", 5, 3, 3, 10, 5},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // An offer spends nothing, so the gold of the previous case would otherwise add to this
        // one.
        player->ResetSoftCurrency();
        const auto mill = PlaceStation("mill", c.level);
        player->AddSoftCurrency(Prices(*mill, c.level, c.goldForLevels));

        const auto offer = Offer(mill);

        EXPECT_EQ(offer->currentLevel, c.level);
        EXPECT_EQ(offer->nextMultiplierLevel, c.next);
        EXPECT_EQ(offer->previousMultiplierLevel, c.previous);
        EXPECT_EQ(offer->upgradeAmount, c.bought);
        // Can be an exact comparison because both sides add the same step prices in the same
        // order.
        EXPECT_EQ(offer->upgradeCost, Prices(*mill, c.level, c.bought));
        // When something can be bought, the shown values equal the real ones; they part only when
        // nothing can, as in the next test.
        EXPECT_EQ(offer->tempUpgradeAmount, c.bought);
        EXPECT_EQ(offer->tempUpgradeCost, offer->upgradeCost);
        EXPECT_TRUE(offer->hasEnoughSoftCurrency);
    }
}

TEST_F(UpgradeRulesTest, OfferThatBuysNothingShowsOneLevelAndThePressDoesNothing) {
    struct Case {
        const char* name;
        std::string configId;
        double shownCost;
    };
    // Placed once for the whole test: its price sets the gold, and a press that buys nothing
    // leaves it at level 3.
    const auto mill = PlaceStation("mill", 3);
    const double oneLevel = mill->Price()->CalculateValue(3);
    player->AddSoftCurrency(oneLevel / 2.0);
    const std::array kCases{
        Case{"gold below one level", "mill", oneLevel},
        // A Food station has no price: nothing to buy, nothing to pay, never affordable.
        Case{"no price", "kitchen", 0.0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        heard.clear();
        const std::shared_ptr<IUpgradeableRuntimeVO> station =
            c.configId == "mill" ? mill : PlaceStation(c.configId, 3);

        const auto offer = Offer(station);
        upgradeableSignals->AttemptToUpgrade.Dispatch(station);

        EXPECT_EQ(offer->upgradeAmount, 0);
        EXPECT_EQ(offer->upgradeCost, 0.0);
        // The offer still shows one level and its price, though the real amount and cost are zero.
        EXPECT_EQ(offer->tempUpgradeAmount, 1);
        EXPECT_EQ(offer->tempUpgradeCost, c.shownCost);
        EXPECT_FALSE(offer->hasEnoughSoftCurrency);
        EXPECT_EQ(station->EntityLevel(), 3);
        EXPECT_EQ(player->GetSoftCurrency(), oneLevel / 2.0);
        EXPECT_TRUE(heard.empty());
    }
}

// From level 3 the press buys the two levels up to 5 and costs the price at 3 plus the price at 4.
// The one extra gold left over shows that the sum was taken once.
TEST_F(UpgradeRulesTest, PressRaisesTheLevelThenPaysOnceThenAnnounces) {
    const auto mill = PlaceStation("mill", 3);
    const double cost = Prices(*mill, 3, 2);
    player->AddSoftCurrency(cost + 1.0);

    upgradeableSignals->AttemptToUpgrade.Dispatch(mill);

    EXPECT_EQ(mill->EntityLevel(), 5);
    EXPECT_EQ(SavedLevel(SaveLoadStrings::STATIONS_DATA), 5);
    EXPECT_EQ(player->GetSoftCurrency(), 1.0);
    // A single gold line carries the whole cost, not one line per level, and it comes before both
    // announcements.
    EXPECT_EQ(heard,
              (std::vector<std::string>{"gold " + std::to_string(-cost) + " cause 6", "upgraded to 5", "event 5"}));
}

TEST_F(UpgradeRulesTest, ForgeUpgradeIsPaidAsAStationUpgrade) {
    const auto forge = PlaceForge(1);
    player->AddSoftCurrency(forge->Price()->CalculateValue(1));

    upgradeableSignals->AttemptToUpgrade.Dispatch(forge);

    EXPECT_EQ(forge->EntityLevel(), 2);
    EXPECT_EQ(SavedLevel(SaveLoadStrings::FORGE_DATA), 2);
    // Calling `front()` on an empty vector is undefined, so the test stops here if nothing was
    // heard.
    ASSERT_FALSE(heard.empty());
    // Cuts off the amount and keeps the cause, the same 6 that the mill's upgrade gives above.
    EXPECT_EQ(heard.front().substr(heard.front().find("cause")), "cause 6");
}

// Gold of exactly two levels: the offer's cost is the very sum the gold was made of, so the removal goes through
// and leaves nothing, where taking the third price back off a larger sum could leave a cost one ulp above the gold.
TEST_F(UpgradeRulesWithoutBarTablesTest, GoldOfExactlyTwoLevelsBuysBothAndLeavesNothing) {
    struct Case {
        const char* name;
        bool forge;
        std::string configId;
        std::int32_t level;
    };
    const std::array kCases{
        Case{"forge", true, "", 2},
        Case{"production", false, "mill", 4},
        Case{"art", false, "studio", 2},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        player->ResetSoftCurrency();
        // Both branches of the conditional need a common type, so the forge is converted to the
        // interface pointer explicitly.
        const std::shared_ptr<IUpgradeableRuntimeVO> entity =
            c.forge ? std::shared_ptr<IUpgradeableRuntimeVO>(PlaceForge(c.level)) : PlaceStation(c.configId, c.level);
        player->AddSoftCurrency(Prices(*entity, c.level, 2));

        EXPECT_EQ(Offer(entity)->nextMultiplierLevel, std::nullopt);
        upgradeableSignals->AttemptToUpgrade.Dispatch(entity);

        // The mill goes from 4 to 6 and so passes 5, where the bar table would have stopped it
        // after one level.
        EXPECT_EQ(entity->EntityLevel(), c.level + 2);
        EXPECT_EQ(player->GetSoftCurrency(), 0.0);
    }
}

}  // namespace
}  // namespace quarry
