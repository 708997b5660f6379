/*
 * Checks what follows when a card is assigned to a station or forge, or won by the player. Winning
 * adds to a stack; a forge then takes its card by itself, while stations of the matching type and
 * rarity are merely told. The constructor binds the signals to their commands, and Hear appends a
 * labelled line to `heard` for each signal, so comparing that list checks which signals fired and
 * in what order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "gameplay/cards/CardAssignedCommand.hpp"
#include "gameplay/cards/CheckAssignableStationCardsCommand.hpp"
#include "gameplay/cards/ChestOpeningBGColorVO.hpp"
#include "gameplay/cards/GetStationEquippableCardListFunction.hpp"
#include "gameplay/cards/TryToAutoAssignCardToForge.hpp"
#include "gameplay/upgrades/EarnerContextFixture.hpp"
#include "model/commands/AddCardsCommand.hpp"
#include "model/player/SaveLoadStrings.hpp"
#include "model/records/PlayerCardData.hpp"

namespace quarry {
namespace {

using Keys = SaveLoadStrings;
using Cards = std::vector<std::shared_ptr<CardConfigVO>>;

/// The earners' context with the card rules bound as the game binds them: an assignment request to its command,
/// won cards to the stack command followed by the forge's automatic assignment, and a changed stack to the
/// station check.
class CardRulesTest : public testing_gameplay::EarnerContextFixture {
protected:
    CardRulesTest() {
        Commands().Bind(cardSignals->AttemptToAssign).To<CardAssignedCommand>();
        // The order matters: the card has to be in its stack before the forge looks for one to
        // take.
        Commands().Bind(playerSignals->AddCards).To<AddCardsCommand>().To<TryToAutoAssignCardToForge>().InSequence();
        Commands().Bind(playerSignals->CardsDataChanged).To<CheckAssignableStationCardsCommand>();
        // Begins with a space because Hear puts its label in front, which gives lines such as
        // "assigned <runtime id> <card id>".
        const auto card = [](const std::shared_ptr<ICardAssignableRuntimeVO>& entity, const std::string& id) {
            return " " + entity->RuntimeId() + " " + id;
        };
        Hear(cardSignals->Assigned, "assigned", card);
        Hear(stationSignals->AssignableCardEarned, "told",
             [](const std::shared_ptr<StationRuntimeVO>& station, const std::shared_ptr<PlayerCardData>& stack) {
                 return " " + station->RuntimeId() + " " + stack->configId;
             });
    }

    // Wins a single card through the signal, so the stack, forge and station commands bound above
    // take part.
    void Win(const std::string& cardId) { playerSignals->AddCards.Dispatch(cards->GetCardConfigVO(cardId), 1); }
    void Assign(const std::shared_ptr<ICardAssignableRuntimeVO>& entity, const std::string& cardId) {
        cardSignals->AttemptToAssign.Dispatch(entity, cardId);
    }
    // Looks at the first record under the key, so it suits tests with one station or one forge.
    [[nodiscard]] nlohmann::json SavedCard(std::string_view key) const { return SavedList(key)[0]["CardConfigId"]; }
    [[nodiscard]] Cards Equippable(const std::shared_ptr<StationRuntimeVO>& station) const {
        return Functions()->Run<Cards, GetStationEquippableCardListFunction>(station);
    }
};

TEST_F(CardRulesTest, AssignmentSetsTheCardThenRestartsTheTickThenSavesThenAnnounces) {
    const auto mill = PlaceStation("mill");
    // What each step finds of the ones before it: the value object's card, and the card in the store.
    const auto state = [this, mill](const auto&...) {
        // The stored card is dumped as JSON text: null while none is saved, a quoted id
        // afterwards.
        return " automated " + std::to_string(mill->Automated()) + " stored " + SavedCard(Keys::STATIONS_DATA).dump();
    };
    Hear(earnableSignals->TickStarted, "tick", state);
    // A second listener on the same signal as the constructor's, which is why "after" follows
    // "assigned" in the list.
    Hear(cardSignals->Assigned, "after", state);

    Assign(mill, "mill_common");

    EXPECT_EQ(mill->CardConfigId(), "mill_common");
    // The trace shows the order: when the tick starts the card is set (automated 1) but the store
    // still says null, and by the announcement the store has it.
    EXPECT_EQ(heard, (std::vector<std::string>{"tick automated 1 stored null",
                                               "assigned " + mill->RuntimeId() + " mill_common",
                                               "after automated 1 stored \"mill_common\""}));
    EXPECT_EQ(player->GetCardData("mill_common"), nullptr) << "assigning takes nothing from the stacks";
}

TEST_F(CardRulesTest, TickThatWaitsForItsTapIsPaidBeforeTheCardIsSet) {
    const auto waiting = PlaceStation("mill");
    // At zero health this mill's tick is finished and waits for a tap, while the second mill below
    // is still being mined.
    waiting->SetCurrentHealth(0.0);
    const auto beingMined = PlaceStation("mill");
    // Records the automation state at the moment of payment; 0 proves that the tick was settled
    // before the card took effect.
    Hear(earnableSignals->TickCompleted, "paid", [](const std::shared_ptr<IEarnableEntityRuntimeVO>& earnable) {
        return " automated " + std::to_string(earnable->Automated());
    });

    Assign(waiting, "mill_common");
    Assign(beingMined, "mill_common");

    // One payment for two assignments: the mill still being mined has no finished tick to settle.
    EXPECT_EQ(heard, (std::vector<std::string>{"paid automated 0", "assigned " + waiting->RuntimeId() + " mill_common",
                                               "assigned " + beingMined->RuntimeId() + " mill_common"}));
}

TEST_F(CardRulesTest, UnknownCardChangesNothing) {
    const auto mill = PlaceStation("mill");
    Assign(mill, "no_such_card");
    EXPECT_EQ(mill->CardConfigId(), "");
    EXPECT_FALSE(mill->Automated());
    EXPECT_TRUE(heard.empty());
}

TEST_F(CardRulesTest, WonForgeCardGoesToTheForgeAtOnceReplacingItsCard) {
    const auto forge = PlaceForge();
    // Set directly on the value object, so nothing is announced and the sole signal heard is that
    // of the winning card.
    forge->SetCardConfigId("an_older_card");

    Win("forge_common");

    EXPECT_EQ(forge->CardConfigId(), "forge_common");
    EXPECT_EQ(SavedCard(Keys::FORGE_DATA), "forge_common");
    EXPECT_EQ(heard, (std::vector<std::string>{"assigned " + forge->RuntimeId() + " forge_common"}));
}

TEST_F(CardRulesTest, WonForgeCardWithoutAForgeWaitsInTheStackForTheNextForge) {
    Win("forge_common");
    EXPECT_TRUE(heard.empty());
    // With no forge to take it, the card stays in its stack, and the assignment command runs
    // through without an announcement.
    ASSERT_NE(player->GetCardData("forge_common"), nullptr);

    // Placing a forge is enough to equip the waiting card; no further win is needed.
    EXPECT_EQ(PlaceForge()->CardConfigId(), "forge_common");
}

TEST_F(CardRulesTest, WonStationCardTellsEveryStationOfItsTypeAndRarityInListOrder) {
    // Four stations, two of them decoys: this one has the right type but another rarity, and the
    // studio has another type.
    const auto common = PlaceStation("mill");
    const auto first = PlaceStation("mill_rare");
    const auto artRare = PlaceStation("studio");
    const auto second = PlaceStation("mill_rare");
    // Already holding the very card that is won does not keep this station from being told.
    second->SetCardConfigId("mill_rare_card");

    Win("mill_rare_card");

    EXPECT_EQ(heard, (std::vector<std::string>{"told " + first->RuntimeId() + " mill_rare_card",
                                               "told " + second->RuntimeId() + " mill_rare_card"}));
    EXPECT_EQ(first->CardConfigId(), "") << "a station card is only offered";
    // These stations just need to stand in the list; the casts mark the variables as unused on
    // purpose.
    static_cast<void>(common);
    static_cast<void>(artRare);
}

TEST_F(CardRulesTest, EmptiedStackTellsNoStationButStaysEquippable) {
    const auto rare = PlaceStation("mill_rare");
    const auto common = PlaceStation("mill");
    player->AddCard("mill_rare_card", 1);
    // Taking out the last card leaves a stack with a count of zero, which is not the same as
    // having no stack.
    player->RemoveCard("mill_rare_card", 1);

    // Dispatched by hand to run the station check on the emptied stack.
    playerSignals->CardsDataChanged.Dispatch(cards->GetCardConfigVO("mill_rare_card"));

    EXPECT_TRUE(heard.empty());
    // Equippable follows from the stack's existence, not its count, whereas the notice to stations
    // needs at least one card in it.
    EXPECT_EQ(Equippable(rare), (Cards{cards->GetCardConfigVO("mill_rare_card")}));
    EXPECT_TRUE(Equippable(common).empty()) << "no stack of the Production Common card";
}

TEST(ChestOpeningBGColorVOTest, ColoursAreWhiteUnlessSet) {
    // Covers three cases at once: "stroke" has four components and is read, "light" has just two
    // and falls back to white, and "background" is absent and stays white.
    const auto colors = nlohmann::json::parse(R"({"cardType": 3, "stroke": [0, 0.5, 1, 1], "light": [1, 2]})")
                            .get<ChestOpeningBGColorVO>();
    EXPECT_EQ(colors.cardType, CardType::Legendary);
    EXPECT_EQ(colors.stroke, (engine::Color{0.0f, 0.5f, 1.0f, 1.0f}));
    EXPECT_EQ(colors.light, engine::Color::White());
    EXPECT_EQ(colors.background, engine::Color::White());
}

}  // namespace
}  // namespace quarry
