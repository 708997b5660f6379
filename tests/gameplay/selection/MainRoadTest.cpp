#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "gameplay/assignment/UnAssignAllEntitiesCommand.hpp"
#include "gameplay/cards/CardAssignedCommand.hpp"
#include "gameplay/cards/CheckAssignableStationCardsCommand.hpp"
#include "gameplay/cards/TryToAutoAssignCardToForge.hpp"
#include "gameplay/earning/EarnableTickCompletedCommand.hpp"
#include "gameplay/earning/ProgressEarnableTickCommand.hpp"
#include "gameplay/earning/StartEarnableTickCommand.hpp"
#include "gameplay/earning/StopAllEarnableEntitiesCommand.hpp"
#include "gameplay/mining/MiningCompletedRoutingCommand.hpp"
#include "gameplay/mining/MiningRouterCommand.hpp"
#include "gameplay/mining/RecordingScreenModel.hpp"
#include "gameplay/selection/SelectionFixture.hpp"
#include "gameplay/upgrades/AttemptToUpgradeCommand.hpp"
#include "gameplay/upgrades/UpgradeUpgradeableEntityCommand.hpp"
#include "model/commands/AddCardsCommand.hpp"
#include "model/commands/AddSoftCurrencyCommand.hpp"
#include "model/commands/RemoveSoftCurrencyCommand.hpp"
#include "model/lists/MiningListModel.hpp"
#include "model/player/SaveLoadStrings.hpp"
#include "model/properties/ReportedCardIds.hpp"
#include "model/signals/CardSignals.hpp"
#include "model/signals/EarnableSignals.hpp"
#include "model/signals/EntityInfoUISignals.hpp"
#include "model/signals/PlayerSignals.hpp"
#include "model/signals/ResourceSignals.hpp"
#include "model/signals/StationSignals.hpp"
#include "model/signals/UpgradeableSignals.hpp"

namespace quarry {
namespace {

using Keys = SaveLoadStrings;
using Lines = std::vector<std::string>;

/// The selection fixture with every rule a player's first minutes meet bound as the game binds them: the pointer's
/// sequences, mining and its completion, earning ticks, gold, upgrades and cards.
class MainRoadTest : public testing_gameplay::SelectionFixture {
protected:
    MainRoadTest() {
        BindMoreContext();
        BindPointerSequences();
        BindMiningEarningAndSpending();
        connections.push_back(
            playerSignals->SoftCurrencyChanged.AddListener([this](double total, CurrencyChangeOperation cause) {
                heard.push_back("gold " + std::to_string(static_cast<int>(total)) + " cause " +
                                std::to_string(static_cast<int>(cause)));
            }));
        connections.push_back(stationSignals->AssignableCardEarned.AddListener(
            [this](const std::shared_ptr<StationRuntimeVO>& station, const std::shared_ptr<PlayerCardData>&) {
                heard.push_back("card for " + station->RuntimeId());
            }));
    }
    // Drains and ticks hold their commands, which hold the update provider that holds them: the level's stop
    // ends them first.
    ~MainRoadTest() override {
        Commands().RunCommand<UnAssignAllEntitiesCommand>();
        Commands().RunCommand<StopAllEarnableEntitiesCommand>();
    }

    void RunSeconds(float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 4.0f); ++frame) {
            engine.RunFrame(0.25f);
        }
    }
    void DragAndDrop(Vector2Int from, engine::Vector3 to) {
        Press(from);
        DragTo(to);
        Release();
    }
    [[nodiscard]] nlohmann::json SavedStation() const { return SavedList(Keys::STATIONS_DATA)[0]; }

    std::shared_ptr<PlayerSignals> playerSignals = std::make_shared<PlayerSignals>();
    std::shared_ptr<EarnableSignals> earnableSignals = std::make_shared<EarnableSignals>();
    std::shared_ptr<EntityInfoUISignals> entityInfoUISignals = std::make_shared<EntityInfoUISignals>();
    std::shared_ptr<UpgradeableSignals> upgradeableSignals = std::make_shared<UpgradeableSignals>();
    std::shared_ptr<CardSignals> cardSignals = std::make_shared<CardSignals>();
    std::shared_ptr<StationSignals> stationSignals = std::make_shared<StationSignals>();
    std::shared_ptr<ResourceSignals> resourceSignals = std::make_shared<ResourceSignals>();

private:
    void BindMoreContext() {
        toolkit::InjectionBinder& context = *game->injectionBinder;
        context.Bind<PlayerSignals>().ToValue(playerSignals);
        context.Bind<EarnableSignals>().ToValue(earnableSignals);
        context.Bind<EntityInfoUISignals>().ToValue(entityInfoUISignals);
        context.Bind<UpgradeableSignals>().ToValue(upgradeableSignals);
        context.Bind<CardSignals>().ToValue(cardSignals);
        context.Bind<StationSignals>().ToValue(stationSignals);
        context.Bind<ResourceSignals>().ToValue(resourceSignals);
        context.Bind<ICardListModel>().ToValue(binder->GetInstance<ICardListModel>());
        context.Bind<IMiningListModel>().ToValue(std::make_shared<MiningListModel>());
        context.Bind<IScreenModel>().ToValue(std::make_shared<testing_mining::RecordingScreenModel>());
        context.Bind<ReportedCardIds>().ToSingleton();
    }
    void BindMiningEarningAndSpending() {
        Commands().Bind(assignableSignals->Mining).To<MiningRouterCommand>();
        Commands().Bind(assignableSignals->MiningCompleted).To<MiningCompletedRoutingCommand>();
        Commands()
            .Bind(earnableSignals->TickStarted)
            .To<StartEarnableTickCommand>()
            .To<ProgressEarnableTickCommand>()
            .InSequence();
        Commands().Bind(earnableSignals->TickCompleted).To<EarnableTickCompletedCommand>();
        Commands().Bind(playerSignals->AddSoftCurrency).To<AddSoftCurrencyCommand>();
        Commands().Bind(playerSignals->RemoveSoftCurrency).To<RemoveSoftCurrencyCommand>();
        Commands().Bind(playerSignals->AddCards).To<AddCardsCommand>().To<TryToAutoAssignCardToForge>().InSequence();
        Commands().Bind(playerSignals->CardsDataChanged).To<CheckAssignableStationCardsCommand>();
        Commands().Bind(cardSignals->AttemptToAssign).To<CardAssignedCommand>();
        Commands()
            .Bind(upgradeableSignals->AttemptToUpgrade)
            .To<AttemptToUpgradeCommand>()
            .To<UpgradeUpgradeableEntityCommand>()
            .InSequence();
    }
};

// Two bought miners stand opened on the grid; a broken mill waits to be repaired.
TEST_F(MainRoadTest, RepairEarnTapUpgradeAndAutomateAStationWithDraggedMiners) {
    const auto mill = PlaceStation({3, 2});
    mill->SetMaxHealth(2.0);
    const auto first = PlaceAgent({0, 0});
    const auto second = PlaceAgent({0, 4});

    // Beside the mill: placed on its free node and set to work.
    DragAndDrop({0, 0}, {2.0f, 0.0f, 2.0f});
    EXPECT_EQ(Heard("assign"), (Lines{"assign " + first->RuntimeId() + " to " + mill->RuntimeId()}));
    EXPECT_EQ(SavedList(Keys::AGENTS_DATA)[0]["node_id"], (nlohmann::json{{"x", 2}, {"y", 2}}));

    // Repaired: the miner is released and the mill starts its first tick.
    RunSeconds(3.0f);
    EXPECT_TRUE(mill->HasMiningCompleted());
    EXPECT_EQ(first->GetAssigneeData(), nullptr);
    EXPECT_EQ(SavedStation()["current_health"], 0.0);

    // A full tick waits for the tap, which pays it and starts the next.
    RunSeconds(10.0f);
    heard.clear();
    earnableSignals->TickCompleted.Dispatch(mill);
    earnableSignals->TickStarted.Dispatch(mill);
    ASSERT_EQ(Heard("gold").size(), 1U);
    EXPECT_NE(Heard("gold")[0].find("cause 7"), std::string::npos);
    const double earned = player->GetSoftCurrency();
    EXPECT_GT(earned, 0.0);

    // The two miners of one level merge into one of the next, on the first one's node.
    heard.clear();
    DragAndDrop({0, 4}, {2.0f, 0.0f, 2.0f});
    EXPECT_EQ(Heard("merge"), (Lines{"merge " + second->RuntimeId() + " " + first->RuntimeId(), "merge event 2"}));
    EXPECT_EQ(Heard("create"), (Lines{"create miner_2 level 2 at 2,2"}));

    // One level for the gold of the tap, paid as a station upgrade.
    player->ResetSoftCurrency();
    player->AddSoftCurrency(mill->Price()->CalculateValue(1));
    upgradeableSignals->AttemptToUpgrade.Dispatch(mill);
    EXPECT_EQ(mill->EntityLevel(), 2);
    EXPECT_EQ(SavedStation()["level"], 2);
    EXPECT_EQ(player->GetSoftCurrency(), 0.0);

    // A won manager card is offered to the mill, then put on it: it pays by itself from then on.
    heard.clear();
    playerSignals->AddCards.Dispatch(binder->GetInstance<ICardListModel>()->GetCardConfigVO("mill_card"), 1);
    EXPECT_EQ(Heard("card for"), (Lines{"card for " + mill->RuntimeId()}));
    cardSignals->AttemptToAssign.Dispatch(mill, std::string("mill_card"));
    EXPECT_EQ(SavedStation()["CardConfigId"], "mill_card");
    heard.clear();
    RunSeconds(10.0f);
    ASSERT_FALSE(Heard("gold").empty());
    EXPECT_NE(Heard("gold")[0].find("cause 0"), std::string::npos);
}

}  // namespace
}  // namespace quarry
