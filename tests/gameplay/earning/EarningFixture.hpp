#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.hpp"
#include "framework/context/MVCContext.hpp"
#include "framework/context/MVCContextRoot.hpp"
#include "framework/update/UpdateProviderEventHandler.hpp"
#include "gameplay/earning/EarnableTickCompletedCommand.hpp"
#include "gameplay/earning/ProgressEarnableTickCommand.hpp"
#include "gameplay/earning/StartEarnableTickCommand.hpp"
#include "gameplay/earning/StopAllEarnableEntitiesCommand.hpp"
#include "model/config/ConfigDataSet.hpp"
#include "model/lists/ForgeListModel.hpp"
#include "model/lists/ListModelFixture.hpp"
#include "model/lists/StationListModel.hpp"
#include "model/lookup/CardListModel.hpp"
#include "model/pool/IPoolListModel.hpp"
#include "model/properties/ReportedCardIds.hpp"
#include "model/records/PlayerForgeData.hpp"
#include "model/records/PlayerStationData.hpp"
#include "model/signals/EarnableSignals.hpp"
#include "model/signals/EntityInfoUISignals.hpp"
#include "model/signals/PlayerSignals.hpp"
#include "model/support/FakeRewardPool.hpp"
#include "toolkit/ScopedConnection.hpp"

namespace quarry::testing_earning {

constexpr float kFrame = 0.25f;
constexpr float kSixtieth = 1.0f / 60.0f;

/// One payment as the player signals heard it.
struct Payment {
    double gold = 0.0;
    CurrencyChangeOperation cause = CurrencyChangeOperation::Idle;
    std::shared_ptr<engine::Object> sender;
};

/// A game context on its root (its binder, not the list fixture's, makes everything here) with the station and forge
/// models of a small configuration, the tick signals bound as the game binds them, and the gold they pay written down
/// instead of added. Configuration: "mill" (Production Common, earning 10, tick 5 s: 4 gold a second at level 1),
/// "workshop" (Art Rare, earning 10, tick 10 s: 6 a second), "smithy" (Production Rare, 50 gold every 5 s), "kitchen"
/// (Food, no earning, tick 1 s), "forge_stone" (tick 5 s) and "forge_quick" (tick 3 s: 1 a second); every station bar
/// table multiplies by 2, the level multiplier is 3 for Art Rare on the first mine; the Rare Art card "card_art".
class EarningFixture : public testing_lists::ListModelFixture {
protected:
    EarningFixture() {
        WriteConfiguration();
        toolkit::InjectionBinder& gameBinder = *game->injectionBinder;
        BindPlayerSources(gameBinder);
        gameBinder.Bind<IPlayerModel>().ToValue(player);
        gameBinder.Bind<IPoolListModel>().ToValue(pool);
        gameBinder.Bind<ReportedCardIds>().ToSingleton();
        gameBinder.Bind<EarnableSignals>().ToValue(earnableSignals);
        gameBinder.Bind<EntityInfoUISignals>().ToValue(entityInfoUISignals);
        gameBinder.Bind<PlayerSignals>().ToValue(playerSignals);
        cards = gameBinder.Instantiate<CardListModel>();
        gameBinder.Bind<ICardListModel>().ToValue(cards);
        stations = gameBinder.Instantiate<StationListModel>();
        gameBinder.Bind<IStationListModel>().ToValue(stations);
        forges = gameBinder.Instantiate<ForgeListModel>();
        gameBinder.Bind<IForgeListModel>().ToValue(forges);
        IMVCCommandBinder& commands = *game->commandBinder;
        commands.Bind(earnableSignals->TickStarted)
            .To<StartEarnableTickCommand>()
            .To<ProgressEarnableTickCommand>()
            .InSequence();
        commands.Bind(earnableSignals->TickCompleted).To<EarnableTickCompletedCommand>();
        connections.push_back(playerSignals->AddSoftCurrency.AddListener(
            [this](double gold, CurrencyChangeOperation cause, const std::shared_ptr<engine::Object>& sender) {
                payments.push_back({gold, cause, sender});
            }));
    }

    // A running tick holds its command, which holds the update provider that holds the tick: the level's stop
    // ends them, as the game's does before the contexts go.
    ~EarningFixture() override { game->commandBinder->RunCommand<StopAllEarnableEntitiesCommand>(); }

    void WriteConfiguration() const {
        resources.Write(ConfigDataSet::kStationDataPath, R"({"dict": [
            {"configId": "mill", "name": "Mill", "ageType": 5, "StationType": 5, "CardType": 0,
             "EarningValue": 10.0, "PriceValue": 15.0, "DurationValue": 5.0},
            {"configId": "workshop", "name": "Workshop", "ageType": 5, "StationType": 20, "CardType": 1,
             "EarningValue": 10.0, "PriceValue": 15.0, "DurationValue": 10.0},
            {"configId": "smithy", "name": "Smithy", "ageType": 5, "StationType": 5, "CardType": 1,
             "EarningValue": 25.0, "PriceValue": 15.0, "DurationValue": 5.0},
            {"configId": "kitchen", "name": "Kitchen", "ageType": 5, "StationType": 15, "CardType": 0,
             "EarningValue": 10.0, "PriceValue": 15.0, "DurationValue": 1.0}]})");
        resources.Write(ConfigDataSet::kForgeDataPath, R"({"dict": [
            {"configId": "forge_stone", "name": "Forge", "ageType": 5,
             "EarningValue": 100.0, "PriceValue": 15.0, "DurationValue": 5.0},
            {"configId": "forge_quick", "name": "Quick Forge", "ageType": 5,
             "EarningValue": 100.0, "PriceValue": 15.0, "DurationValue": 3.0}]})");
        resources.Write(ConfigDataSet::kStationLevelMultiplierPath, R"({"list": [
            {"gameLevel": 1, "stationType": 20, "cardType": 1, "levelMultiplier": 3}]})");
        for (const auto& path : ConfigDataSet::StationBarTablePaths()) {
            resources.Write(path, R"({"list": [{"requireLevel": 1, "multiplier": 2, "elixirEarning": 0}]})");
        }
        resources.Write(ConfigDataSet::kForgeUpgradePath, R"({"list": []})");
        resources.Write(CardListModel::kDataPath, R"({"dict": [
            {"configId": "card_art", "sprite": "card_art", "cardName": "Art Manager", "cardDescription": "", "type": 1, "assigneeType": 1, "stationType": 20}]})");
    }

    /// A listed station of its own record and view, as a level load leaves it.
    std::shared_ptr<StationRuntimeVO> PlaceStation(const std::string& configId, Vector2Int nodeId,
                                                   std::int32_t level = 1) {
        return Place<PlayerStationData>(*stations, configId, nodeId, level);
    }
    std::shared_ptr<ForgeRuntimeVO> PlaceForge(Vector2Int nodeId, const std::string& configId = "forge_stone") {
        return Place<PlayerForgeData>(*forges, configId, nodeId, 1);
    }

    void RunFrames(int count, float frameTime = kFrame) {
        for (int i = 0; i < count; ++i) {
            engine.RunFrame(frameTime);
        }
    }

    /// Callbacks and scheduled actions on the game context's frame list.
    [[nodiscard]] std::size_t ScheduledCount() const {
        engine::GameObject* updater = root->FindChild("Updater[GameRoot]");
        return updater ? updater->GetComponent<UpdateProviderEventHandler>()->OnUpdate().Count() : 0;
    }

    std::shared_ptr<engine::GameObject> root = engine.GetScene().CreateGameObject("GameRoot");
    std::shared_ptr<MVCContext> game = root->AddComponent<MVCContextRoot<MVCContext>>()->context();
    std::shared_ptr<testing_model::FakeRewardPool> pool =
        std::make_shared<testing_model::FakeRewardPool>(engine.GetScene().CreateGameObject("pools"));
    std::shared_ptr<EarnableSignals> earnableSignals = std::make_shared<EarnableSignals>();
    std::shared_ptr<EntityInfoUISignals> entityInfoUISignals = std::make_shared<EntityInfoUISignals>();
    std::shared_ptr<PlayerSignals> playerSignals = std::make_shared<PlayerSignals>();
    std::shared_ptr<CardListModel> cards;
    std::shared_ptr<StationListModel> stations;
    std::shared_ptr<ForgeListModel> forges;
    std::vector<toolkit::ScopedConnection> connections;
    std::vector<Payment> payments;
};

}  // namespace quarry::testing_earning
