/*
 * Tests the player commands with a real model, mostly by dispatching the signals they are bound
 * to. The fixture binds signals, models and commands in one context, listens to what is announced
 * and dispatches the initial load, so each test starts with a loaded player. A currency request
 * travels from signal to command to model, and the resulting announcements end up as lines in one
 * shared list, whose order the tests compare.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.hpp"
#include "framework/context/MVCContext.hpp"
#include "framework/context/MVCContextRoot.hpp"
#include "model/commands/AddCardsCommand.hpp"
#include "model/commands/AddDiamondCurrencyCommand.hpp"
#include "model/commands/AddElixirCurrencyCommand.hpp"
#include "model/commands/AddSoftCurrencyCommand.hpp"
#include "model/commands/ClearPlayerEntityDataCommand.hpp"
#include "model/commands/InitializePlayerDataCommand.hpp"
#include "model/commands/RemoveCardsCommand.hpp"
#include "model/commands/RemoveDiamondCurrencyCommand.hpp"
#include "model/commands/RemoveElixirCurrencyCommand.hpp"
#include "model/commands/RemoveSoftCurrencyCommand.hpp"
#include "model/lookup/GameModel.hpp"
#include "model/player/PlayerTestFixture.hpp"
#include "model/player/SaveLoadStrings.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {
namespace {

/// The step after AddCardsCommand in the card sequence: writes down the value handed to it.
class RecordsCardId final : public MVCCommand<std::string> {
public:
    void Execute(std::string configId) override { handedOn.push_back(std::move(configId)); }
    // The binding names only the command's type, so the test holds no instance to ask; a static
    // list is what it can read. The fixture empties it for each test.
    static std::vector<std::string> handedOn;
};
std::vector<std::string> RecordsCardId::handedOn;

class PlayerCommandsTest : public testing_player::PlayerTestFixture {
protected:
    PlayerCommandsTest() {
        RecordsCardId::handedOn.clear();
        toolkit::InjectionBinder& binder = *game->injectionBinder;
        binder.Bind<PlayerSignals>().ToValue(playerSignals);
        binder.Bind<AnalyticsSignals>().ToValue(analyticsSignals);
        binder.Bind<IPlayerModel>().ToValue(std::static_pointer_cast<IPlayerModel>(model));
        binder.Bind<IGameModel>().ToValue(std::static_pointer_cast<IGameModel>(gameModel));
        IMVCCommandBinder& commands = *game->commandBinder;
        commands.Bind(playerSignals->InitData).To<InitializePlayerDataCommand>();
        commands.Bind(playerSignals->AddSoftCurrency).To<AddSoftCurrencyCommand>();
        commands.Bind(playerSignals->RemoveSoftCurrency).To<RemoveSoftCurrencyCommand>();
        commands.Bind(playerSignals->AddElixirCurrency).To<AddElixirCurrencyCommand>();
        commands.Bind(playerSignals->RemoveElixirCurrency).To<RemoveElixirCurrencyCommand>();
        commands.Bind(playerSignals->AddDiamondCurrency).To<AddDiamondCurrencyCommand>();
        commands.Bind(playerSignals->RemoveDiamondCurrency).To<RemoveDiamondCurrencyCommand>();
        commands.Bind(playerSignals->AddCards).To<AddCardsCommand>().To<RecordsCardId>().InSequence();
        commands.Bind(playerSignals->RemoveCards).To<RemoveCardsCommand>();
        Listen(playerSignals->SoftCurrencyChanged, "gold");
        Listen(playerSignals->ElixirCurrencyChanged, "elixir");
        Listen(playerSignals->DiamondCurrencyChanged, "diamonds");
        // Each line holds the signed change, the cause, the currency type and whether the
        // parameter is the very object that was dispatched, as in "router -5.000000 3 0
        // parameter".
        static_cast<void>(analyticsSignals->PlayerCurrencyChangedRouter.AddListener(
            [this](double change, CurrencyChangeOperation cause, CurrencyType type,
                   const std::shared_ptr<engine::Object>& parameter) {
                heard.push_back("router " + std::to_string(change) + " " + std::to_string(static_cast<int>(cause)) +
                                " " + std::to_string(static_cast<int>(type)) +
                                (parameter == eventParameter ? " parameter" : " other"));
            }));
        // This comes last because the load needs the bindings above. It leaves no line in the
        // list, as the first gold test shows by comparing the whole list without clearing it.
        playerSignals->InitData.Dispatch();
    }

    void Listen(toolkit::Signal<double, CurrencyChangeOperation>& signal, std::string name) {
        // The name is captured by value because the listener outlives this call. The total is
        // printed with six decimals, so 15 becomes "15.000000".
        static_cast<void>(signal.AddListener([this, name](double total, CurrencyChangeOperation cause) {
            heard.push_back(name + " " + std::to_string(total) + " " + std::to_string(static_cast<int>(cause)));
        }));
    }

    [[nodiscard]] std::shared_ptr<CardConfigVO> Card(std::string configId) const {
        auto card = std::make_shared<CardConfigVO>();
        card->configId = std::move(configId);
        return card;
    }

    std::shared_ptr<MVCContext> game =
        engine.GetScene().CreateGameObject("Game")->AddComponent<MVCContextRoot<MVCContext>>()->context();
    std::shared_ptr<PlayerSignals> playerSignals = std::make_shared<PlayerSignals>();
    std::shared_ptr<AnalyticsSignals> analyticsSignals = std::make_shared<AnalyticsSignals>();
    // A binder of its own supplies the model's sources; it is gone once the model is built, and
    // the game's binder receives only the finished model.
    std::shared_ptr<PlayerModel> model = [this] {
        toolkit::InjectionBinder binder;
        BindPlayerSources(binder);
        return binder.Instantiate<PlayerModel>();
    }();
    std::shared_ptr<GameModel> gameModel = std::make_shared<GameModel>();
    std::shared_ptr<engine::Object> eventParameter = std::make_shared<engine::Object>();
    std::vector<std::string> heard;
};

TEST_F(PlayerCommandsTest, InitDataLoadsThePlayerAndTheBundleVersionsOfTheWorkspace) {
    EXPECT_EQ(model->GetPurchasedAgentCount(), 1);
    EXPECT_TRUE(preferences->HasKey("AssetBundle_development"));
}

TEST_F(PlayerCommandsTest, AddedGoldIsAnnouncedToScreensThenToAnalytics) {
    // The direct call sets the starting balance without an announcement. Screens then hear the new
    // total, 5 + 10 = 15, while analytics hears the change, 10.
    model->AddSoftCurrency(5.0);

    playerSignals->AddSoftCurrency.Dispatch(10.0, CurrencyChangeOperation::ChestOpening, eventParameter);

    EXPECT_EQ(heard, (std::vector<std::string>{"gold 15.000000 9", "router 10.000000 9 0 parameter"}));
    EXPECT_EQ(model->GetSoftCurrency(), 15.0);
}

struct RequestCase {
    std::string_view name;
    // A pointer to member lets one table name different signals of the same type; it is applied to
    // the fixture's signals at the dispatch.
    toolkit::Signal<double, CurrencyChangeOperation, std::shared_ptr<engine::Object>> PlayerSignals::*request;
    double amount;
    std::vector<std::string> expected;
};

TEST_F(PlayerCommandsTest, EveryRequestIsAnnouncedEvenWhenTheModelRefusesIt) {
    model->AddSoftCurrency(20.0);
    model->AddElixirCurrency(20.0);
    model->AddDiamondCurrency(20.0);
    // The cases run in order on one model, so balances carry over: gold goes from 20 to 15 and
    // stays there when 30 is refused, elixir goes to 22 and stays, and diamonds go to 21 and then
    // to 0. A refused request still announces the unchanged total and the full change that was
    // asked for.
    const std::vector<RequestCase> cases{
        {"gold removed",
         &PlayerSignals::RemoveSoftCurrency,
         5.0,
         {"gold 15.000000 3", "router -5.000000 3 0 parameter"}},
        {"gold refused",
         &PlayerSignals::RemoveSoftCurrency,
         30.0,
         {"gold 15.000000 3", "router -30.000000 3 0 parameter"}},
        {"elixir added",
         &PlayerSignals::AddElixirCurrency,
         2.0,
         {"elixir 22.000000 3", "router 2.000000 3 1 parameter"}},
        {"elixir refused",
         &PlayerSignals::RemoveElixirCurrency,
         30.0,
         {"elixir 22.000000 3", "router -30.000000 3 1 parameter"}},
        {"diamonds added",
         &PlayerSignals::AddDiamondCurrency,
         1.0,
         {"diamonds 21.000000 3", "router 1.000000 3 2 parameter"}},
        {"diamonds removed",
         &PlayerSignals::RemoveDiamondCurrency,
         21.0,
         {"diamonds 0.000000 3", "router -21.000000 3 2 parameter"}},
    };
    for (const RequestCase& c : cases) {
        SCOPED_TRACE(c.name);
        heard.clear();

        ((*playerSignals).*c.request).Dispatch(c.amount, CurrencyChangeOperation::ResourceMined, eventParameter);

        EXPECT_EQ(heard, c.expected);
    }
    // The saved value matches the balance after the refusal, 22, not 22 - 30.
    EXPECT_EQ(nlohmann::json::parse(*Stored(SaveLoadStrings::ELIXIR_CURRENCY_DATA)),
              (nlohmann::json{{"currency", 22.0}}));
}

TEST_F(PlayerCommandsTest, AddedCardsMakeAStackAndHandTheCardIdOn) {
    playerSignals->AddCards.Dispatch(Card("manager_a"), 3);

    ASSERT_NE(model->GetCardData("manager_a"), nullptr);
    EXPECT_EQ(model->GetCardData("manager_a")->cardCount, 3);
    EXPECT_EQ(model->GetCardData("manager_a")->level, 1);
    EXPECT_EQ(RecordsCardId::handedOn, std::vector<std::string>{"manager_a"});

    // Taking 5 from a stack of 3 stops at 0, and the empty stack stays in the model.
    playerSignals->RemoveCards.Dispatch(Card("manager_a"), 5);
    EXPECT_EQ(model->GetCardData("manager_a")->cardCount, 0);
}

TEST_F(PlayerCommandsTest, ClearingTheLevelResetsGoldAndEntitiesOnlyAndWritesNothing) {
    model->AddSoftCurrency(500.0);
    model->AddElixirCurrency(40.0);
    model->AddBubble({1, 1}, 2);
    // Both texts are taken after the setup, so the comparison at the end covers the clearing
    // command alone.
    const auto savedGold = Stored(SaveLoadStrings::SOFT_CURRENCY_DATA);
    const auto savedAgents = Stored(SaveLoadStrings::AGENTS_DATA);
    heard.clear();

    // The fixture binds no signal to this command, so it is created through the injector and run
    // by hand.
    game->injectionBinder->Instantiate<ClearPlayerEntityDataCommand>()->Execute();

    EXPECT_EQ(model->GetSoftCurrency(), 0.0);
    EXPECT_EQ(model->GetElixirCurrency(), 40.0);
    EXPECT_TRUE(model->GetAgentBubblesList().empty());
    EXPECT_EQ(heard, std::vector<std::string>{"gold 0.000000 8"});
    // The model now holds 0 gold, yet the stored text must be what it was before.
    EXPECT_EQ(Stored(SaveLoadStrings::SOFT_CURRENCY_DATA), savedGold);
    EXPECT_EQ(Stored(SaveLoadStrings::AGENTS_DATA), savedAgents);
}

}  // namespace
}  // namespace quarry
