/*
 * Checks which analytics event each game signal sends, with its name and parameters. Tests
 * dispatch on `signals`, change state through `model` and collect the result with `TakeSent`, all
 * from the fixture. A table covers the signals one by one; two further tests cover when the level
 * id is read and whether events still go out after the scene is unloaded.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "analytics/AnalyticsFixture.hpp"
#include "engine/analytics/AnalyticsParameters.hpp"
#include "model/runtime/ForgeRuntimeVO.hpp"
#include "model/runtime/StationRuntimeVO.hpp"

namespace quarry {
namespace {

using engine::AnalyticsParameters;

class AnalyticsEventsTest : public testing_analytics::AnalyticsFixture {
protected:
    // The index counts from 0 and the sent id from 1, so index 4 is what makes `LevelFive` expect
    // 5.
    AnalyticsEventsTest() { model->SetGameLevelIndex(4); }

    // Builds a station with just the fields the events read; by default it has no manager card and
    // is at level 1.
    static std::shared_ptr<StationRuntimeVO> Station(StationType stationType, CardType cardType,
                                                     std::string cardConfigId = "", std::int32_t level = 1) {
        auto station = std::make_shared<StationRuntimeVO>();
        station->SetStationType(stationType);
        station->SetCardType(cardType);
        station->SetCardConfigId(std::move(cardConfigId));
        station->SetEntityLevel(level);
        return station;
    }

    /// "level_id" 5 (index 4) and "event_id" -1, the start of every event but the tutorial's.
    static AnalyticsParameters LevelFive() { return AnalyticsParameters().Set("level_id", 5).Set("event_id", -1); }
};

struct EventCase {
    std::string name;
    std::function<void()> dispatch;
    std::string event;
    AnalyticsParameters parameters;
};

TEST_F(AnalyticsEventsTest, EachSignalSendsItsEventWithKeysInOrderAndOfTheirKinds) {
    // Done before the table is built, because the expected "purchase_count" is read from the model
    // at that moment, not when the case runs.
    model->AgentBought();
    // Gives the player a record of "card_chef" only. The unlock cases then expect "1" for that
    // card, and "0" both for "card_lost", which has no record, and for a station without a card.
    model->AddCard("card_chef", 1);
    auto forge = std::make_shared<ForgeRuntimeVO>();
    forge->SetEntityLevel(3);
    const std::vector<EventCase> cases{
        {"level started", [&] { signals->LevelStarted.Dispatch(); }, "level_start", LevelFive()},
        {"level completed", [&] { signals->LevelCompleted.Dispatch(); }, "level_complete", LevelFive()},
        {"agent bought: the purchase count as it is now", [&] { signals->BuyAgent.Dispatch(3); }, "agent_purchase",
         LevelFive().Set("agent_level_id", 3).Set("purchase_count", model->GetPurchasedAgentCount())},
        {"agents merged", [&] { signals->MergeAgents.Dispatch(4); }, "merge", LevelFive().Set("agent_level_id", 4)},
        {"agent given: source, level, ad", [&] { signals->CreateAgent.Dispatch(2, "wheel", true); }, "spawn",
         LevelFive().Set("source", "wheel").Set("agent_level_id", 2).Set("ad", true)},
        {"rock mined: its node without a blank",
         [&] {
             // The node is sent as one string, x then y with a bare comma: {3, -1} becomes "3,-1".
             signals->ResourceMined.Dispatch(7, Vector2Int{3, -1});
         },
         "resource_mined", LevelFive().Set("resource_level_id", 7).Set("resource_index", "3,-1")},
        {"station unlocked without a manager",
         [&] { signals->StationUnlocked.Dispatch(Station(StationType::Art, CardType::Rare)); }, "station_unlock",
         LevelFive().Set("station_type", "Art Rare").Set("manager_level", "0")},
        {"station unlocked with a manager card the player holds",
         [&] { signals->StationUnlocked.Dispatch(Station(StationType::Food, CardType::Prof, "card_chef")); },
         "station_unlock", LevelFive().Set("station_type", "Food Prof").Set("manager_level", "1")},
        {"station unlocked with a manager card the player has no record of",
         [&] { signals->StationUnlocked.Dispatch(Station(StationType::Science, CardType::Epic, "card_lost")); },
         "station_unlock", LevelFive().Set("station_type", "Science Epic").Set("manager_level", "0")},
        {"station automated: the manager level as an int",
         [&] { signals->StationAutomated.Dispatch(Station(StationType::Production, CardType::Legendary), 1); },
         "station_automate", LevelFive().Set("station_type", "Production Legendary").Set("manager_level", 1)},
        {"station upgraded",
         [&] { signals->EntityUpgraded.Dispatch(Station(StationType::Production, CardType::Common, "", 12)); },
         "upgrade",
         LevelFive().Set("upgrade_type", "Station").Set("upgraded_level", 12).Set("station_type", "Production Common")},
        {"forge upgraded: no station type", [&] { signals->EntityUpgraded.Dispatch(forge); }, "upgrade",
         LevelFive().Set("upgrade_type", "Forge").Set("upgraded_level", 3)},
        {"booster used", [&] { signals->BoosterClicked.Dispatch("spin", true); }, "booster",
         LevelFive().Set("booster_type", "spin").Set("ad", true)},
        {"currency changed: routed by its cause",
         [&] {
             // The amount keeps its sign, so a purchase is sent as -128.0, and the cause
             // `AgentPurchase` is expected in lower case as "agentpurchase".
             signals->PlayerCurrencyChangedRouter.Dispatch(-128.0, CurrencyChangeOperation::AgentPurchase,
                                                           CurrencyType::SoftCurrency,
                                                           std::make_shared<engine::Object>());
         },
         "currency", LevelFive().Set("softcurrency", -128.0).Set("source", "agentpurchase")},
        {"tutorial step started: the step first", [&] { signals->TutorialStart.Dispatch(6); }, "tutorial_start",
         AnalyticsParameters().Set("step_id", 6).Set("level_id", 5).Set("event_id", -1)},
        {"tutorial step completed: the step first", [&] { signals->TutorialCompleted.Dispatch(6); },
         "tutorial_completed", AnalyticsParameters().Set("step_id", 6).Set("level_id", 5).Set("event_id", -1)},
    };
    for (const EventCase& c : cases) {
        // Adds the case's name to a failure message, as all cases fail on the same lines.
        SCOPED_TRACE(c.name);
        c.dispatch();
        const std::vector<engine::AnalyticsEvent> events = TakeSent();
        // Exactly one event per case: a signal that sends nothing or sends twice fails, and so
        // does an event left over from the case before. It is an ASSERT because `events[0]` below
        // needs an element.
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].name, c.event);
        EXPECT_EQ(events[0].parameters, c.parameters);
    }
}

TEST_F(AnalyticsEventsTest, LevelIdsAreReadWhenTheEventIsBuilt) {
    // Replaces the index 4 set by the constructor, so an id read once at setup would show up as 5.
    model->SetGameLevelIndex(2);
    signals->LevelCompleted.Dispatch();
    model->SetGameLevelIndex(3);
    signals->LevelStarted.Dispatch();

    // Both events are taken only after the second index change. Index 2 has to give 3 and index 3
    // has to give 4; ids read at this late point would both be 4.
    const std::vector<engine::AnalyticsEvent> events = TakeSent();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].parameters, AnalyticsParameters().Set("level_id", 3).Set("event_id", -1));
    EXPECT_EQ(events[1].parameters, AnalyticsParameters().Set("level_id", 4).Set("event_id", -1));
}

TEST_F(AnalyticsEventsTest, TheContextOutlivesAChangeOfScene) {
    // The first context stays, so that an analytics root destroyed with the scene would lose its bindings.
    game->RootObject()->SetSurvivesSceneChange(true);
    // The frame is ended after the unload and before the dispatch, so the signal goes out once the
    // change of scene has had its frame.
    engine.GetScene().Unload();
    EndFrame();

    signals->LevelStarted.Dispatch();

    // One event means the signal is still bound, and bound once: a lost binding would give 0, a
    // doubled one 2.
    EXPECT_EQ(TakeSent().size(), 1u);
}

}  // namespace
}  // namespace quarry
