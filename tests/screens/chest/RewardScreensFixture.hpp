/*
 * Extends the HUD's headless game so that reward screens can be opened, paid out and destroyed in
 * a test. The constructor writes the card list, SetUp then binds mediators to views and commands
 * to the player's signals, and the helpers open screens on a chosen layer, destroy them and count
 * log lines. The player signals bound here are the ones ChestRewardsJournal listens to, so a
 * payout can be both recorded and carried out.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/screen/PanelVO.hpp"
#include "gameplay/support/FakeWorldView.hpp"
#include "model/commands/AddCardsCommand.hpp"
#include "model/commands/AddDiamondCurrencyCommand.hpp"
#include "model/commands/AddElixirCurrencyCommand.hpp"
#include "model/commands/AddSoftCurrencyCommand.hpp"
#include "model/config/CardConfigVO.hpp"
#include "model/lists/IStationListModel.hpp"
#include "model/records/PlayerStationData.hpp"
#include "screens/cards/CardManagerScreensMediator.hpp"
#include "screens/cards/CardManagerScreensView.hpp"
#include "screens/chest/ChestOpeningScreensMediator.hpp"
#include "screens/chest/ChestOpeningScreensView.hpp"
#include "screens/spin/SpinWheelScreensMediator.hpp"
#include "screens/spin/SpinWheelScreensView.hpp"
#include "screens/support/HudFixture.hpp"

namespace quarry::testing_screens {

/// The HUD's headless game with the three reward screens' mediators and the player's currency and card commands, and a
/// card list that also holds a Legendary production card.
class RewardScreensFixture : public HudFixture {
protected:
    // googletest constructs the fixture before it calls SetUp, so the list is written before
    // HudFixture::SetUp begins.
    RewardScreensFixture() { resources.Write("Data/ConfigData/CD_CardDataList", CardList()); }

    void SetUp() override {
        // The base goes first, as the lines below add to its context. All bindings are in place
        // before a test body opens its first screen.
        HudFixture::SetUp();
        context->mediationBinder->Bind<ChestOpeningScreensView>().To<ChestOpeningScreensMediator>();
        context->mediationBinder->Bind<CardManagerScreensView>().To<CardManagerScreensMediator>();
        context->mediationBinder->Bind<SpinWheelScreensView>().To<SpinWheelScreensMediator>();
        const auto player = Get<PlayerSignals>();
        context->commandBinder->Bind(player->AddSoftCurrency).To<AddSoftCurrencyCommand>();
        context->commandBinder->Bind(player->AddElixirCurrency).To<AddElixirCurrencyCommand>();
        context->commandBinder->Bind(player->AddDiamondCurrency).To<AddDiamondCurrencyCommand>();
        context->commandBinder->Bind(player->AddCards).To<AddCardsCommand>();
    }

    /// A shipped screen opened on `layer` with `parameter`.
    template <typename TView>
    std::shared_ptr<TView> OpenOnLayer(std::string_view name, int layer, toolkit::Value parameter = {}) {
        // Each call makes its own record, with layer and parameter set before the screen opens. A
        // call without a parameter hands over an empty Value, as the spin wheel's test does.
        auto record = std::make_shared<PanelVO>();
        record->SetLayerIndex(layer);
        record->SetParams(std::move(parameter));
        return OpenShipped<TView>(name, record);
    }

    /// The production station the earning rate comes from.
    void AddEarningStation() {
        AddEntity<PlayerStationData, testing_gameplay::FakeStationView>(*Get<IStationListModel>(),
                                                                        "station_production_common", {2, 2});
    }

    /// The screen's object goes as a close-all or another screen on its layer takes it.
    void DestroyScreen(const engine::Component& view) {
        // Destroy only takes effect at the frame's end, so a frame is run before returning. A
        // caller that reads the view afterwards must hold its own shared_ptr.
        engine.GetScene().Destroy(view.GetGameObject());
        RunFrame();
    }

    // Sender and level must both match exactly; a sender that merely starts with the name is not
    // counted. The whole condition picks the 1 or the 0, since ?: binds more loosely than && and
    // ==.
    [[nodiscard]] std::size_t LinesFrom(const std::string& sender, engine::LogLevel level) const {
        std::size_t count = 0;
        for (const auto& entry : log.Entries()) {
            count += entry.sender == sender && entry.level == level ? 1 : 0;
        }
        return count;
    }

private:
    // The three production cards share assigneeType 1 and stationType 5 and differ in type: 0, 1
    // and 3. The forge card has stationType 5 as well but assigneeType 6, so stationType alone
    // does not single out the production cards.
    [[nodiscard]] static std::string CardList() {
        // The raw string ends at the first closing parenthesis followed by a quote, so no card
        // text may contain that pair.
        return R"({"dict": [
 {"configId": "card_production_common", "sprite": "card_production_common", "cardName": "Production Manager",
  "cardDescription": "Runs production stations.", "type": 0, "assigneeType": 1, "stationType": 5},
 {"configId": "card_production_rare", "sprite": "card_production_rare", "cardName": "Production Boss",
  "cardDescription": "Runs production stations faster.", "type": 1, "assigneeType": 1, "stationType": 5},
 {"configId": "card_production_legendary", "sprite": "card_production_legendary", "cardName": "Production Legend",
  "cardDescription": "Never sleeps.", "type": 3, "assigneeType": 1, "stationType": 5},
 {"configId": "card_science_common", "sprite": "card_science_common", "cardName": "Science Manager",
  "cardDescription": "Runs science stations.", "type": 0, "assigneeType": 1, "stationType": 10},
 {"configId": "card_forge_common", "sprite": "card_forge_common", "cardName": "Forge Manager",
  "cardDescription": "Keeps the forge working.", "type": 0, "assigneeType": 6, "stationType": 5}]})";
    }
};

}  // namespace quarry::testing_screens
