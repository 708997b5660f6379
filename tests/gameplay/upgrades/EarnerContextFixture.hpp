/*
 * Builds the configuration data, list models and game context that the upgrade tests run on, and
 * keeps a text log of chosen signals. The constructor writes the JSON resources first, then makes
 * the list models, and last binds those same instances into the context, so commands run there
 * change the objects a test looks at. The signal holders and the context come from member
 * initialisers and are ready before any constructor body runs. A derived fixture binds its
 * commands through `Commands()`, subscribes with `Hear`, and its tests read `heard`.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.hpp"
#include "framework/context/MVCContext.hpp"
#include "framework/context/MVCContextRoot.hpp"
#include "model/config/ConfigDataSet.hpp"
#include "model/lists/EarnableModelFixture.hpp"
#include "model/lists/ForgeListModel.hpp"
#include "model/lists/StationListModel.hpp"
#include "model/lookup/CardListModel.hpp"
#include "model/records/PlayerForgeData.hpp"
#include "model/records/PlayerStationData.hpp"
#include "model/signals/AnalyticsSignals.hpp"
#include "model/signals/CardSignals.hpp"
#include "model/signals/EarnableSignals.hpp"
#include "model/signals/PlayerSignals.hpp"
#include "model/signals/StationSignals.hpp"
#include "model/signals/UpgradeableSignals.hpp"
#include "toolkit/ScopedConnection.hpp"

namespace quarry::testing_gameplay {

/// Stations of four kinds ("mill" Production Common, "mill_rare" Production Rare, "studio" Art, "kitchen" Food), a
/// forge, the manager cards "forge_common", "mill_common" and "mill_rare_card", their list models, and a game
/// context holding them with the signal holders. With bar tables, Production's upgrade-bar multiplier rises at
/// levels 5 and 10; Art, Food and the forge have no such levels.
class EarnerContextFixture : public testing_lists::EarnableModelFixture {
protected:
    // With `withBarTables` false no bar table is written, and an offer then has no next multiplier
    // level to stop at.
    explicit EarnerContextFixture(bool withBarTables = true) {
        // The four stations share the same earning, price and duration values, so they differ only
        // in type and rarity. The kitchen has a `PriceValue` too, yet the upgrade tests count on a
        // Food station having no price.
        resources.Write(ConfigDataSet::kStationDataPath, R"({"dict": [
            {"configId": "mill", "name": "Mill", "ageType": 5, "StationType": 5, "CardType": 0,
             "EarningValue": 3.0, "PriceValue": 15.0, "DurationValue": 3.5},
            {"configId": "mill_rare", "name": "Rare Mill", "ageType": 5, "StationType": 5, "CardType": 1,
             "EarningValue": 3.0, "PriceValue": 15.0, "DurationValue": 3.5},
            {"configId": "studio", "name": "Studio", "ageType": 5, "StationType": 20, "CardType": 1,
             "EarningValue": 3.0, "PriceValue": 15.0, "DurationValue": 3.5},
            {"configId": "kitchen", "name": "Kitchen", "ageType": 5, "StationType": 15, "CardType": 0,
             "EarningValue": 3.0, "PriceValue": 15.0, "DurationValue": 3.5}]})");
        resources.Write(ConfigDataSet::kForgeDataPath, R"({"dict": [
            {"configId": "forge_stone", "name": "Stone Forge", "ageType": 5,
             "EarningValue": 1.0, "PriceValue": 5.0, "DurationValue": 2.0}]})");
        // The two mill cards differ in `type`, 0 and 1, in step with the `CardType` of "mill" and
        // "mill_rare".
        resources.Write(CardListModel::kDataPath, R"({"dict": [
            {"configId": "forge_common", "sprite": "f", "cardName": "F", "cardDescription": "", "type": 0,
             "assigneeType": 6, "stationType": 5},
            {"configId": "mill_common", "sprite": "m", "cardName": "M", "cardDescription": "", "type": 0,
             "assigneeType": 1, "stationType": 5},
            {"configId": "mill_rare_card", "sprite": "r", "cardName": "R", "cardDescription": "", "type": 1,
             "assigneeType": 1, "stationType": 5}]})");
        // Only the first of the table paths gets data. With these levels a mill at level 3 has 1
        // as its previous multiplier level and 5 as its next; at level 5 they are 5 and 10.
        if (withBarTables) {
            resources.Write(ConfigDataSet::StationBarTablePaths().front(), R"({"list": [
                {"requireLevel": 1, "multiplier": 2, "elixirEarning": 0},
                {"requireLevel": 5, "multiplier": 2, "elixirEarning": 0},
                {"requireLevel": 10, "multiplier": 2, "elixirEarning": 0}]})");
        }
        // Bound as a singleton, so the binder and the game context share one card list.
        binder->Bind<ICardListModel>().To<CardListModel>().ToSingleton();
        cards = binder->GetInstance<ICardListModel>();
        stations = Make<StationListModel>();
        forges = Make<ForgeListModel>();
        // Has to be last: it hands over `cards`, `stations` and `forges`, which are null until the
        // lines above have run.
        BindContext();
    }

    // The counter goes up before use, so the first station stands on (1, 1), the second on (2, 1),
    // and so on along row 1.
    std::shared_ptr<StationRuntimeVO> PlaceStation(const std::string& configId, std::int32_t level = 1) {
        // Each station on a node of its own.
        return Place<PlayerStationData>(*stations, configId, {++placed, 1}, level);
    }
    // The node is fixed, off the row the stations use; a second forge in the same test would be
    // put on the same node.
    std::shared_ptr<ForgeRuntimeVO> PlaceForge(std::int32_t level = 1) {
        return Place<PlayerForgeData>(*forges, "forge_stone", {0, 3}, level);
    }

    /// Writes down each dispatch of the signal as `name`, followed by what `describe` says of its values.
    template <typename... TArgs, typename TDescribe>
    void Hear(toolkit::Signal<TArgs...>& signal, std::string name, TDescribe describe) {
        // The listener holds `this` and its own copies of `name` and `describe`. The connection
        // has to be stored, because a scoped connection ends the subscription when it is
        // destroyed.
        connections.push_back(signal.AddListener(
            [this, name, describe](const TArgs&... values) { heard.push_back(name + describe(values...)); }));
    }

    [[nodiscard]] IMVCCommandBinder& Commands() const { return *game->commandBinder; }
    // Fetched from the context's own binder, so functions run with the instances bound in
    // `BindContext`.
    [[nodiscard]] std::shared_ptr<IMVCFunctionBinder> Functions() const {
        return game->injectionBinder->GetInstance<IMVCFunctionBinder>();
    }

    // Uses `engine` from the base fixture, which is complete by the time this initialiser runs.
    std::shared_ptr<MVCContext> game =
        engine.GetScene().CreateGameObject("Game")->AddComponent<MVCContextRoot<MVCContext>>()->context();
    std::shared_ptr<ICardListModel> cards;
    std::shared_ptr<StationListModel> stations;
    std::shared_ptr<ForgeListModel> forges;
    std::shared_ptr<PlayerSignals> playerSignals = std::make_shared<PlayerSignals>();
    std::shared_ptr<UpgradeableSignals> upgradeableSignals = std::make_shared<UpgradeableSignals>();
    std::shared_ptr<AnalyticsSignals> analyticsSignals = std::make_shared<AnalyticsSignals>();
    std::shared_ptr<CardSignals> cardSignals = std::make_shared<CardSignals>();
    std::shared_ptr<EarnableSignals> earnableSignals = std::make_shared<EarnableSignals>();
    std::shared_ptr<StationSignals> stationSignals = std::make_shared<StationSignals>();
    // Declared after the signal holders and so destroyed before them, while the signals still
    // exist.
    std::vector<toolkit::ScopedConnection> connections;
    // Lines in order of dispatch, across the signals given to `Hear`; a test that needs a fresh
    // start clears it.
    std::vector<std::string> heard;

private:
    // Binds existing objects by value, so the context makes no second copy of a model. The casts
    // turn the concrete pointers into the interface type each binding is declared with.
    void BindContext() {
        toolkit::InjectionBinder& context = *game->injectionBinder;
        context.Bind<IPlayerModel>().ToValue(std::static_pointer_cast<IPlayerModel>(player));
        context.Bind<ICardListModel>().ToValue(cards);
        context.Bind<IStationListModel>().ToValue(std::static_pointer_cast<IStationListModel>(stations));
        context.Bind<IForgeListModel>().ToValue(std::static_pointer_cast<IForgeListModel>(forges));
        context.Bind<PlayerSignals>().ToValue(playerSignals);
        context.Bind<UpgradeableSignals>().ToValue(upgradeableSignals);
        context.Bind<AnalyticsSignals>().ToValue(analyticsSignals);
        context.Bind<CardSignals>().ToValue(cardSignals);
        context.Bind<EarnableSignals>().ToValue(earnableSignals);
        context.Bind<StationSignals>().ToValue(stationSignals);
    }

    // Stations placed so far in this test; it is never reset, so stations placed in a loop do not
    // collide.
    std::int32_t placed = 0;
};

}  // namespace quarry::testing_gameplay
