/*
 * Checks which "currency" analytics event, if any, goes out for a reported currency change, and
 * what parameters it carries. A test dispatches the router signal through Report, presses upgrade
 * or runs an event function directly; the recording sink keeps what the client sends, and
 * OnlyCurrencyEvent hands back the parameters for comparison. Reading empties the sink, so a look
 * covers just the events since the previous one. Expected values start from LevelFive, which
 * matches the level index 4 set in the constructor.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "analytics/AnalyticsFixture.hpp"
#include "analytics/commands/PlayerCurrencyChangedRouterCommand.hpp"
#include "analytics/currency/CurrencyForgeSpawnEventFunction.hpp"
#include "engine/analytics/AnalyticsEnumValue.hpp"
#include "engine/analytics/RecordingAnalyticsSink.hpp"
#include "engine/log/CaptureLogSink.hpp"
#include "gameplay/earning/GetEarnableEarningFunction.hpp"
#include "gameplay/earning/GetEarningPerSecondFunction.hpp"
#include "gameplay/upgrades/AttemptToUpgradeCommand.hpp"
#include "gameplay/upgrades/EarnerContextFixture.hpp"
#include "gameplay/upgrades/UpgradeUpgradeableEntityCommand.hpp"
#include "model/commands/RemoveSoftCurrencyCommand.hpp"
#include "model/config/MiningCompleteChestReward.hpp"
#include "model/properties/Price.hpp"
#include "toolkit/SignalException.hpp"

namespace quarry {
namespace {

using engine::AnalyticsParameters;

/// The earners' context with the currency router bound as the analytics context binds it, the gold removal and
/// the upgrade press as the game binds them, and the player at game level index 4 (events say "level_id" 5).
class CurrencyEventsTest : public testing_gameplay::EarnerContextFixture {
protected:
    CurrencyEventsTest() {
        engine.GetAnalytics().SetSink(sent);
        game->injectionBinder->Bind<engine::AnalyticsClient>().ToValue(engine.SharedAnalytics());
        Commands().Bind(analyticsSignals->PlayerCurrencyChangedRouter).To<PlayerCurrencyChangedRouterCommand>();
        Commands().Bind(playerSignals->RemoveSoftCurrency).To<RemoveSoftCurrencyCommand>();
        // The order of the two commands matters: the attempt is bound ahead of the command that
        // carries out the upgrade, and InSequence runs them one after the other.
        Commands()
            .Bind(upgradeableSignals->AttemptToUpgrade)
            .To<AttemptToUpgradeCommand>()
            .To<UpgradeUpgradeableEntityCommand>()
            .InSequence();
        player->SetGameLevelIndex(4);
    }

    // The default parameter is a plain object rather than null because the binder refuses a null
    // argument. It suits causes that need no payload; a chest cause has to be given a
    // MiningCompleteChestReward.
    void Report(double change, CurrencyChangeOperation cause, CurrencyType currency,
                std::shared_ptr<engine::Object> parameter = std::make_shared<engine::Object>()) {
        analyticsSignals->PlayerCurrencyChangedRouter.Dispatch(change, cause, currency, parameter);
    }

    // The events are copied before Clear, so the returned list stays whole when the sink is
    // emptied.
    [[nodiscard]] std::vector<engine::AnalyticsEvent> TakeSent() {
        std::vector<engine::AnalyticsEvent> events = sent->Events();
        sent->Clear();
        return events;
    }

    /// The parameters of the one "currency" event sent since the last look.
    [[nodiscard]] AnalyticsParameters OnlyCurrencyEvent() {
        const std::vector<engine::AnalyticsEvent> events = TakeSent();
        // The size is tested first, so events[0] is not read from an empty list. After the failure
        // is recorded, empty parameters go back and the caller's comparison can still run.
        if (events.size() != 1 || events[0].name != "currency") {
            ADD_FAILURE() << events.size() << " events instead of one \"currency\"";
            return {};
        }
        return events[0].parameters;
    }

    // The keys shared by the events expected here. The level id is the index plus one: 4 is
    // reported as 5.
    static AnalyticsParameters LevelFive() { return AnalyticsParameters().Set("level_id", 5).Set("event_id", -1); }
    // Builds an enumeration source from literals, not from the enumerator itself, so the member's
    // name and number are both pinned: ResourceMined goes with 3, StationUpgrade with 6. Some
    // causes, such as AgentPurchase, send a lower-case string instead.
    static engine::AnalyticsEnumValue Cause(const char* member, std::int32_t number) {
        return {"CurrencyChangeOperation", member, number};
    }

    // Makes a chest whose elixir is fixed at 3, which the expected events repeat. The claimed gold
    // is left untouched; a test that needs it sets it afterwards, and that choice decides where
    // the event's "coin" comes from.
    static std::shared_ptr<MiningCompleteChestReward> Chest(ChestType chestType, std::vector<CardReward> cards,
                                                            double incomeSeconds = 30.0) {
        auto chest = std::make_shared<MiningCompleteChestReward>();
        chest->chestType = chestType;
        chest->elixirReward = 3;
        chest->incomeReward = std::make_shared<LevelCompleteIncomeReward>();
        chest->incomeReward->incomeSeconds = incomeSeconds;
        chest->cardReward = std::make_shared<LevelCompleteCardReward>();
        chest->cardReward->rewards = std::move(cards);
        return chest;
    }

    std::shared_ptr<engine::RecordingAnalyticsSink> sent = std::make_shared<engine::RecordingAnalyticsSink>();
    engine::CaptureLogSink log;
};

// One row of the routing table: the arguments for Report and the parameters expected from it.
struct RouteCase {
    std::string name;
    CurrencyChangeOperation cause;
    CurrencyType currency;
    double change;
    /// Nothing for a cause that sends no event.
    std::optional<AnalyticsParameters> parameters;
};

TEST_F(CurrencyEventsTest, EachCauseRoutesToItsEventOrToNone) {
    // The currency picks the key that holds the change, while the cause picks the form of the
    // source or suppresses the event. A change of 0.0 is still sent, as the chest currency under
    // StationIdle shows.
    const std::vector<RouteCase> cases{
        {"a miner bought for 128 gold: a string source", CurrencyChangeOperation::AgentPurchase,
         CurrencyType::SoftCurrency, -128.0, LevelFive().Set("softcurrency", -128.0).Set("source", "agentpurchase")},
        {"a rock's elixir: a double and the enumeration source", CurrencyChangeOperation::ResourceMined,
         CurrencyType::Elixir, 2.0, LevelFive().Set("elixir", 2.0).Set("source", Cause("ResourceMined", 3))},
        {"a spin's diamonds", CurrencyChangeOperation::SpinReward, CurrencyType::Diamond, 20.0,
         LevelFive().Set("diamond", 20.0).Set("source", Cause("SpinReward", 4))},
        {"a tick's gold", CurrencyChangeOperation::StationIdle, CurrencyType::SoftCurrency, 12.5,
         LevelFive().Set("softcurrency", 12.5).Set("source", Cause("StationIdle", 7))},
        {"the ads currency has its own key", CurrencyChangeOperation::SpinReward, CurrencyType::Ads, 1.0,
         LevelFive().Set("ads", 1.0).Set("source", Cause("SpinReward", 4))},
        {"the chest currency outside a chest cause keeps its key", CurrencyChangeOperation::StationIdle,
         CurrencyType::Chest, 0.0, LevelFive().Set("chest", 0.0).Set("source", Cause("StationIdle", 7))},
        {"idle", CurrencyChangeOperation::Idle, CurrencyType::SoftCurrency, 5.0, std::nullopt},
        {"the level-end gold reset", CurrencyChangeOperation::System, CurrencyType::SoftCurrency, -90.0, std::nullopt},
        {"the chest screen's income", CurrencyChangeOperation::ChestOpening, CurrencyType::SoftCurrency, 40.0,
         std::nullopt},
        {"the forge's spawn", CurrencyChangeOperation::ForgeSpawn, CurrencyType::SoftCurrency, 40.0, std::nullopt},
    };
    // Both branches drain the sink, so an event from one case cannot be counted in the next.
    for (const RouteCase& c : cases) {
        SCOPED_TRACE(c.name);
        Report(c.change, c.cause, c.currency);
        if (c.parameters) {
            EXPECT_EQ(OnlyCurrencyEvent(), *c.parameters);
        } else {
            EXPECT_TRUE(TakeSent().empty());
        }
    }
}

TEST_F(CurrencyEventsTest, TheForgeSpawnFunctionThatNoRouteRunsSendsTheEnumerationSource) {
    // The function is run directly because the router sends nothing for ForgeSpawn, as the last
    // row of the routing table shows.
    Functions()->Run<CurrencyForgeSpawnEventFunction>(-3.0, CurrencyType::Elixir, std::make_shared<engine::Object>());

    EXPECT_EQ(OnlyCurrencyEvent(), LevelFive().Set("elixir", -3.0).Set("source", Cause("ForgeSpawn", 10)));
}

TEST_F(CurrencyEventsTest, AnUpgradeReportsOneTickOfTheEntityAfterTheUpgrade) {
    const auto mill = PlaceStation("mill", 3);
    // One press takes the mill from level 3 to 5, so the price is the sum for levels 3 and 4. The
    // player is given that sum on top of what is already held.
    const double price = mill->Price()->CalculateValue(3) + mill->Price()->CalculateValue(4);
    player->AddSoftCurrency(price);
    // Read before the dispatch, because the upgrade changes what the mill earns in a tick.
    const double tickBefore = Functions()->Run<double, GetEarnableEarningFunction>(mill);

    upgradeableSignals->AttemptToUpgrade.Dispatch(mill);

    ASSERT_EQ(mill->EntityLevel(), 5);
    const double tickAfter = Functions()->Run<double, GetEarnableEarningFunction>(mill);
    // Without a difference between the two ticks, the comparison below could not tell whether
    // "generated_coin" was taken before or after the upgrade.
    ASSERT_NE(tickAfter, tickBefore);
    EXPECT_EQ(OnlyCurrencyEvent(), LevelFive()
                                       .Set("softcurrency", -price)
                                       .Set("source", Cause("StationUpgrade", 6))
                                       .Set("generated_coin", tickAfter)
                                       .Set("elixir", 0)
                                       .Set("type", "station"));
}

TEST_F(CurrencyEventsTest, AGateChestAfterTheCompletionCarriesTheCompletedLevelsIdAndTheClaimedGold) {
    // Index 4 was completed: the index has advanced to 5 when the chest screen reports.
    player->SetGameLevelIndex(5);
    PlaceStation("mill");
    // A station card's key joins its station type and card type, giving "production_common". The
    // forge card's key starts with "forge" and leaves out the station type.
    const auto chest = Chest(ChestType::golden, {{EntityType::Station, StationType::Production, CardType::Common, 2},
                                                 {EntityType::Forge, StationType::Production, CardType::Common, 1}});
    // Gold already claimed is reported as it stands: "coin" is 240, not the 30 seconds of income
    // the chest also holds.
    chest->claimedGold = 240.0;

    Report(0.0, CurrencyChangeOperation::GateMined, CurrencyType::Chest, chest);

    EXPECT_EQ(OnlyCurrencyEvent(), LevelFive()
                                       .Set("source", "gatemined")
                                       .Set("chest", "golden")
                                       .Set("coin", 240.0)
                                       .Set("elixir", 3)
                                       .Set("card", R"({"production_common":2,"forge_common":1})"));
}

// Here the level is still being played, so index 4 gives level id 5 without any step back, unlike
// the gate chest.
TEST_F(CurrencyEventsTest, AStationChestDuringPlayPricesItsIncomeAtTheLevelsRate) {
    PlaceStation("mill");
    const auto chest = Chest(ChestType::wooden, {}, 30.0);
    // No claimed gold is set on this chest, so "coin" has to equal what this function returns for
    // the chest's own 30 seconds.
    const double income = Functions()->Run<double, GetEarningPerSecondFunction>(30.0);
    // A zero income would let the test pass without showing that the mill's rate was used, so the
    // placed station must earn something.
    ASSERT_GT(income, 0.0);

    Report(0.0, CurrencyChangeOperation::StationUnlocked, CurrencyType::Chest, chest);

    EXPECT_EQ(OnlyCurrencyEvent(), LevelFive()
                                       .Set("source", "stationunlocked")
                                       .Set("chest", "wooden")
                                       .Set("coin", income)
                                       .Set("elixir", 3)
                                       .Set("card", "{}"));
}

TEST_F(CurrencyEventsTest, TwoCardRewardsOfOneKeyAreSummedAndOtherKindsLeftOut) {
    // The two rare art stations add up to 2 + 1 = 3 under "art_rare", and the resource card with
    // its 9 is dropped. The forge card counts under "forge_common" although it is epic. Keys
    // appear in the order in which they are first met, as the gate chest test also shows.
    const auto chest = Chest(ChestType::iron, {{EntityType::Station, StationType::Art, CardType::Rare, 2},
                                               {EntityType::Resource, StationType::Production, CardType::Common, 9},
                                               {EntityType::Forge, StationType::Art, CardType::Epic, 1},
                                               {EntityType::Station, StationType::Art, CardType::Rare, 1}});
    chest->claimedGold = 0.0;

    Report(0.0, CurrencyChangeOperation::StationUnlocked, CurrencyType::Chest, chest);

    const AnalyticsParameters parameters = OnlyCurrencyEvent();
    // Find gives a pointer that is null for an absent key, so the test has to stop here before the
    // next line dereferences it.
    ASSERT_NE(parameters.Find("card"), nullptr);
    EXPECT_EQ(*parameters.Find("card"), engine::AnalyticsValue(std::string(R"({"art_rare":3,"forge_common":1})")));
}

// The default plain object is not a chest. The error does not come back through Dispatch: it is
// logged with the command's name and the expected type, so Report returns normally and the log has
// to be searched.
TEST_F(CurrencyEventsTest, AChestCauseWithAnotherParameterIsATypeErrorAndSendsNothing) {
    Report(0.0, CurrencyChangeOperation::GateMined, CurrencyType::Chest);

    EXPECT_TRUE(TakeSent().empty());
    EXPECT_TRUE(log.Contains("PlayerCurrencyChangedRouterCommand threw in Execute"));
    EXPECT_TRUE(log.Contains("MiningCompleteChestReward"));
}

// Unlike a wrong type, a null argument makes Dispatch itself throw. AgentPurchase is used because
// it would otherwise send an event, which gives the empty sink a meaning.
TEST_F(CurrencyEventsTest, ANullParameterIsTheBindersNullValueErrorAndSendsNothing) {
    try {
        Report(-5.0, CurrencyChangeOperation::AgentPurchase, CurrencyType::SoftCurrency, nullptr);
        ADD_FAILURE() << "a null parameter reached the router";
    } catch (const toolkit::SignalException& error) {
        EXPECT_EQ(error.Type(), toolkit::SignalExceptionType::NullValue);
    }
    EXPECT_TRUE(TakeSent().empty());
}

}  // namespace
}  // namespace quarry
