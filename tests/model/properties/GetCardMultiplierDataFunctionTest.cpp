/*
 * Checks the earning factor a player's card stack gives, looked up by card id through the function
 * binder. The function meets a loaded player model for the stack's level and the card
 * configuration for the card's type, both bound by the fixture. A card that is not owned gives 1.0
 * silently; one that is owned but not configured gives 1.0 too, with a single error line however
 * often it is asked for.
 */
#include "model/properties/GetCardMultiplierDataFunction.hpp"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "engine/log/CaptureLogSink.hpp"
#include "framework/command/IMVCCommandBinder.hpp"
#include "framework/function/MVCFunctionBinder.hpp"
#include "model/lookup/CardListModel.hpp"
#include "model/player/PlayerTestFixture.hpp"
#include "model/properties/ReportedCardIds.hpp"
#include "model/records/PlayerCardData.hpp"
#include "support/ResourceFolder.hpp"

namespace quarry {
namespace {

// One card for each type from 0 to 4, so every type in the configuration is tried once.
constexpr std::string_view kCards = R"({"dict": [
    {"configId": "common_card", "sprite": "a", "cardName": "A", "cardDescription": "", "type": 0,
     "assigneeType": 1, "stationType": 5},
    {"configId": "rare_card", "sprite": "b", "cardName": "B", "cardDescription": "", "type": 1,
     "assigneeType": 1, "stationType": 10},
    {"configId": "epic_card", "sprite": "c", "cardName": "C", "cardDescription": "", "type": 2,
     "assigneeType": 1, "stationType": 20},
    {"configId": "legendary_card", "sprite": "d", "cardName": "D", "cardDescription": "", "type": 3,
     "assigneeType": 6, "stationType": 5},
    {"configId": "prof_card", "sprite": "e", "cardName": "E", "cardDescription": "", "type": 4,
     "assigneeType": 1, "stationType": 5}]})";

/// A loaded player model owning stacks of some cards, the card configuration, and the function binder over both.
class GetCardMultiplierDataFunctionTest : public testing_player::PlayerTestFixture {
protected:
    GetCardMultiplierDataFunctionTest() {
        resources.Write(CardListModel::kDataPath, kCards);
        cards->PostConstruct();
        OwnCard("common_card", 2);
        OwnCard("rare_card", 2);
        OwnCard("epic_card", 1);
        OwnCard("legendary_card", 1);
        OwnCard("prof_card", 3);
        // Owned, but deliberately left out of kCards.
        OwnCard("card_of_another_build", 2);

        // The binder is bound to itself so that what it creates can be given the binder too.
        binder->Bind<toolkit::InjectionBinder>().ToValue(binder);
        // The commands are not used here, but the type still gets a binding, with null as its
        // value.
        binder->Bind<IMVCCommandBinder>().ToValue(nullptr);
        binder->Bind<IPlayerModel>().ToValue(player);
        binder->Bind<ICardListModel>().ToValue(cards);
        // One shared instance, so an id reported by one run is still known in the next.
        binder->Bind<ReportedCardIds>().ToValue(std::make_shared<ReportedCardIds>());
        binder->Bind<IMVCFunctionBinder>().To<MVCFunctionBinder>().ToSingleton();
        functions = binder->GetInstance<IMVCFunctionBinder>();
    }
    // The binder holds itself and the function binder that holds it.
    ~GetCardMultiplierDataFunctionTest() override {
        // Without these two calls the reference cycle would keep the binder, and the player model
        // bound in it, alive after the test.
        binder->Unbind<toolkit::InjectionBinder>();
        binder->Unbind<IMVCFunctionBinder>();
    }

    void OwnCard(const std::string& cardConfigId, std::int32_t level) const {
        // The stack must exist before its level can be set, as the next line writes straight into
        // the player's own card data.
        player->AddCard(cardConfigId, 1);
        player->GetCardData(cardConfigId)->level = level;
    }
    [[nodiscard]] double FactorOf(const std::string& cardConfigId) const {
        return functions->Run<double, GetCardMultiplierDataFunction>(cardConfigId);
    }

    support::ResourceFolder resources;
    std::shared_ptr<CardListModel> cards = std::make_shared<CardListModel>();
    // The base fixture is fully built by now, so its stores are open when the model loads.
    std::shared_ptr<PlayerModel> player = LoadedModel();
    std::shared_ptr<toolkit::InjectionBinder> binder = std::make_shared<toolkit::InjectionBinder>();
    std::shared_ptr<IMVCFunctionBinder> functions;
    // Declared last: it starts after the model has loaded, but before the constructor body adds
    // cards.
    engine::CaptureLogSink log;
};

// The factor depends on both type and level: level 2 gives 9 for type 0 but 16 for type 1, and
// level 1 gives 6 for type 2 but 12 for type 3. The type 4 card stays at 1 even at level 3.
TEST_F(GetCardMultiplierDataFunctionTest, CardTypeAndStackLevelGiveTheEarningFactor) {
    struct Case {
        const char* cardConfigId;
        double factor;
    };
    const std::array kCases{
        Case{"common_card", 9.0},     Case{"rare_card", 16.0}, Case{"epic_card", 6.0},
        Case{"legendary_card", 12.0}, Case{"prof_card", 1.0},  Case{"card_not_owned", 1.0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.cardConfigId);
        EXPECT_EQ(FactorOf(c.cardConfigId), c.factor);
    }
    // A card that is not owned is an ordinary case and must not be logged.
    EXPECT_EQ(log.CountOf(engine::LogLevel::Error), 0U);
}

// The second run returns the same neutral factor but adds no line, because the id has already been
// reported.
TEST_F(GetCardMultiplierDataFunctionTest, OwnedCardMissingFromTheConfigurationGivesNoFactorAndOneErrorLine) {
    EXPECT_EQ(FactorOf("card_of_another_build"), 1.0);
    EXPECT_EQ(FactorOf("card_of_another_build"), 1.0);

    EXPECT_EQ(log.CountOf(engine::LogLevel::Error), 1U);
    EXPECT_TRUE(log.Contains("card_of_another_build"));
}

}  // namespace
}  // namespace quarry
