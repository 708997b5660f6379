/*
 * Opens reward chests and checks two separate courses: the crediting, which is complete as soon as
 * the screen opens, and the reveal, which then shows one part after another and ends in a summary.
 * The journal records credits and screen signals in order, while the view is read for what the
 * player sees. Frames move the reveal timeline, and scripted presses can cut it short. Hiding,
 * claiming early or destroying the screen must neither credit twice nor report the closing more
 * than once.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.hpp"
#include "engine/animation/Timeline.hpp"
#include "engine/input/InputEvent.hpp"
#include "engine/input/ScriptedInputSource.hpp"
#include "engine/ui/Text.hpp"
#include "framework/function/IMVCFunctionBinder.hpp"
#include "gameplay/earning/GetEarningPerSecondFunction.hpp"
#include "model/config/LevelCompleteCardReward.hpp"
#include "model/config/LevelCompleteIncomeReward.hpp"
#include "model/records/PlayerCardData.hpp"
#include "screens/cards/CardInfoUIElement.hpp"
#include "screens/chest/ChestRewardsJournal.hpp"
#include "screens/chest/RewardScreensFixture.hpp"
#include "screens/chest/RewardedCardInfoUIElement.hpp"

namespace quarry::testing_screens {
namespace {

// The last number is the count of cards in the row.
constexpr CardReward kProductionRare{EntityType::Station, StationType::Production, CardType::Rare, 2};
constexpr CardReward kProductionLegendary{EntityType::Station, StationType::Production, CardType::Legendary, 1};
// No card is configured for this combination, so a row with it has to be skipped.
constexpr CardReward kNoSuchCard{EntityType::Station, StationType::Science, CardType::Epic, 1};

// Adds an earning station, a signal journal and scripted input to the reward screens fixture.
class ChestOpeningTest : public RewardScreensFixture {
protected:
    void SetUp() override {
        RewardScreensFixture::SetUp();
        // Income rewards are worth seconds of earnings, so without a station that earns the gold
        // would be zero.
        AddEarningStation();
        journal.Listen(*Get<PlayerSignals>(), *Get<AnalyticsSignals>(), *Get<UISignals>(), *Get<ScreenSignals>());
        // The script shares the engine's clock, because its events are placed by frame number.
        script = std::make_shared<engine::ScriptedInputSource>(engine.GetClock());
        engine.GetInput().SetSource(script);
    }

    // Builds a reward with just the parts asked for: zero seconds leave the income part null and
    // an empty list leaves the card part null. For example, 0.0 seconds, 4 elixir and no rows give
    // a chest with elixir alone.
    static std::shared_ptr<MiningCompleteChestReward> Reward(EntityType source, double incomeSeconds,
                                                             std::int32_t elixir, std::vector<CardReward> rows) {
        auto reward = std::make_shared<MiningCompleteChestReward>();
        reward->chestSource = source;
        reward->chestType = ChestType::iron;
        reward->elixirReward = elixir;
        if (incomeSeconds != 0.0) {
            reward->incomeReward = std::make_shared<LevelCompleteIncomeReward>();
            reward->incomeReward->incomeSeconds = incomeSeconds;
        }
        if (!rows.empty()) {
            reward->cardReward = std::make_shared<LevelCompleteCardReward>();
            reward->cardReward->rewards = std::move(rows);
        }
        return reward;
    }

    std::shared_ptr<ChestOpeningScreensView> Open(const std::shared_ptr<MiningCompleteChestReward>& reward) {
        return OpenOnLayer<ChestOpeningScreensView>("ChestOpening", ChestOpeningScreensMediator::kChestLayer, reward);
    }

    // Asks the game's own earning function, so the expected gold follows the station's figures and
    // is not fixed in the tests.
    [[nodiscard]] double GoldOf(double seconds) const {
        return Get<IMVCFunctionBinder>()->Run<double, GetEarningPerSecondFunction>(seconds);
    }
    // A card the player does not have counts as 0.
    [[nodiscard]] std::int32_t CardsOwned(std::string_view configId) const {
        const auto card = Get<IPlayerModel>()->GetCardData(configId);
        return card ? card->cardCount : 0;
    }

    /// The holder timeline plays to its end.
    void PlayReveal(const ChestOpeningScreensView& view) {
        const float seconds = view.HolderTimeline()->Duration();
        // Steps in sixtieths of a second and goes 0.05 s past the end, about three frames, so that
        // rounding cannot stop just short of it. A timeline of one second takes roughly 63 frames.
        for (float played = 0.0f; played <= seconds + 0.05f; played += 1.0f / 60.0f) {
            RunFrame();
        }
    }
    /// A press lands in the next frame and lets go in the one after.
    void Tap() {
        // Events are set for frames still to come, so the press goes to the next one. Both frames
        // are run here, which leaves the pointer released for a following tap.
        const std::int64_t next = engine.GetClock().FrameCount() + 1;
        script->At(next, engine::InputEvent::Press({20.0f, 20.0f}));
        script->At(next + 1, engine::InputEvent::Release({20.0f, 20.0f}));
        RunFrame();
        RunFrame();
    }
    // Joins the four texts of the holder, so one comparison covers the whole revealed part.
    [[nodiscard]] static std::string Holder(const ChestOpeningScreensView& view) {
        return view.HolderNameText()->GetText() + " / " + view.HolderTitleText()->GetText() + " / " +
               view.HolderAmountText()->GetText() + " / " + view.HolderCard()->TypeText()->GetText();
    }

    ChestRewardsJournal journal;
    std::shared_ptr<engine::ScriptedInputSource> script;
};

TEST_F(ChestOpeningTest, OpeningCreditsGoldAndEveryCardAtOnce) {
    const double gold = GoldOf(30.0);
    ASSERT_GT(gold, 0.0) << "the station earns";
    Open(Reward(EntityType::Resource, 30.0, 0, {kProductionRare, kProductionLegendary}));

    // No frame has run yet, so the credits are made during opening and not as the reveal reaches
    // each part. They also come before the opened signal.
    EXPECT_EQ(journal.Lines(), (std::vector<std::string>{"gold " + CurrencyUtils::Format(gold) + " cause 9",
                                                         "cards card_production_rare x2",
                                                         "cards card_production_legendary x1", "opened"}));
    // The balance equals the reward, so the player started without gold and was credited once.
    EXPECT_DOUBLE_EQ(Get<IPlayerModel>()->GetSoftCurrency(), gold);
    EXPECT_EQ(CardsOwned("card_production_rare"), 2);
    EXPECT_EQ(CardsOwned("card_production_legendary"), 1);
}

TEST_F(ChestOpeningTest, ChestSourcesReportAsTheirOwnCause) {
    struct Row {
        const char* name;
        EntityType source;
        std::vector<std::string> reported;
    };
    // A resource chest reports no chest line, while station and gate chests each report one line
    // with a cause of their own.
    const std::vector<Row> rows{{"resource", EntityType::Resource, {}},
                                {"station", EntityType::Station, {"chest 0 cause 5"}},
                                {"gate", EntityType::Gate, {"chest 0 cause 2"}}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        journal.Clear();
        // Three elixir give the chest something to hold, without adding gold or cards.
        const auto view = Open(Reward(row.source, 0.0, 3, {}));
        EXPECT_EQ(journal.LinesStartingWith("chest"), row.reported);
        DestroyScreen(*view);
    }
}

TEST_F(ChestOpeningTest, AGateChestShowsTheClaimedGoldWithoutCreditingItAgain) {
    auto reward = Reward(EntityType::Gate, 30.0, 0, {});
    // The claimed amount replaces the one worked out from 30 seconds of income, both in the holder
    // and in the summary. It counts as already paid, so no gold line may appear.
    reward->claimedGold = 1234.0;
    const auto view = Open(reward);

    EXPECT_TRUE(journal.LinesStartingWith("gold").empty());
    EXPECT_EQ(Holder(*view), "COIN / SOURCE / " + CurrencyUtils::Format(1234.0) + " / COIN");
    PlayReveal(*view);
    ASSERT_EQ(view->SummaryItems().size(), 1u);
    EXPECT_EQ(view->SummaryItems()[0]->AmountText()->GetText(), "+" + CurrencyUtils::Format(1234.0));
}

TEST_F(ChestOpeningTest, TwoRowsOfOneCardAreBothCreditedAndSummedInOneEntry) {
    const auto view = Open(Reward(EntityType::Resource, 0.0, 0, {kProductionRare, kProductionRare}));
    EXPECT_EQ(CardsOwned("card_production_rare"), 4);
    // Each row has a reveal of its own, so two have to play before the summary, where 2 + 2 cards
    // become one entry of x4.
    PlayReveal(*view);
    PlayReveal(*view);
    ASSERT_EQ(view->SummaryItems().size(), 1u);
    EXPECT_EQ(view->SummaryItems()[0]->AmountText()->GetText(), "x4");
}

TEST_F(ChestOpeningTest, RevealShowsGoldElixirThenEachCardAndSkipsRowsWithoutACard) {
    // The row without a card comes first, so skipping it must not cost the legendary card behind
    // it.
    const auto view = Open(Reward(EntityType::Resource, 30.0, 7, {kNoSuchCard, kProductionLegendary}));
    const std::string gold = CurrencyUtils::Format(GoldOf(30.0));
    EXPECT_EQ(view->CurrentChest()->GetGameObject().GetName(), "Iron");

    // The first part is on show straight after opening, so it is read before any timeline has
    // played.
    std::vector<std::string> shown{Holder(*view)};
    PlayReveal(*view);
    shown.push_back(Holder(*view));
    PlayReveal(*view);
    shown.push_back(Holder(*view));
    // Gold, elixir and one card make three reveals; the end of the third leads to the summary,
    // with no empty step for the skipped row.
    PlayReveal(*view);

    EXPECT_EQ(shown, (std::vector<std::string>{"COIN / SOURCE / " + gold + " / COIN",
                                               "ELIXIR / SOURCE / " + CurrencyUtils::Format(7.0) + " / ELIXIR",
                                               "PRODUCTION LEGEND / NEVER SLEEPS. / +1 / LEGENDARY"}));
    EXPECT_FALSE(view->HolderPanel()->IsActiveSelf());
    EXPECT_TRUE(view->SummaryPanel()->IsActiveSelf());
    EXPECT_EQ(CardsOwned("card_science_epic"), 0);
}

TEST_F(ChestOpeningTest, SummaryItemsPlayAfterTheirDelays) {
    struct Row {
        const char* name;
        double incomeSeconds;
        std::int32_t elixir;
        std::vector<float> delays;
    };
    // The first item starts at 0, elixir after gold at 0.1, and cards at 0.2 and then 0.1 apart.
    // Cards start at 0.2 even when gold or elixir is missing, so the second row jumps from 0.0 to
    // 0.2.
    const std::vector<Row> rows{{"gold, elixir, two cards", 30.0, 5, {0.0f, 0.1f, 0.2f, 0.3f}},
                                {"gold and two cards", 30.0, 0, {0.0f, 0.2f, 0.3f}},
                                {"elixir alone first", 0.0, 5, {0.0f, 0.2f, 0.3f}}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto view =
            Open(Reward(EntityType::Resource, row.incomeSeconds, row.elixir, {kProductionRare, kProductionLegendary}));
        // The rows need three or four reveals, so the loop stops once the summary shows; the limit
        // of four keeps a stuck reveal from looping forever.
        for (int reveal = 0; reveal < 4 && !view->SummaryPanel()->IsActiveSelf(); ++reveal) {
            PlayReveal(*view);
        }
        std::vector<float> delays;
        for (const auto& item : view->SummaryItems()) {
            delays.push_back(item->PlayDelay());
        }
        EXPECT_EQ(delays, row.delays);
        DestroyScreen(*view);
    }
}

TEST_F(ChestOpeningTest, ATapMidRevealGoesOnAtOnceAndATapInTheSummaryDoesNothing) {
    const auto view = Open(Reward(EntityType::Resource, 30.0, 0, {kProductionRare}));
    // One frame gets the reveal going, so the tap lands in the middle of it.
    RunFrame();
    Tap();
    EXPECT_EQ(view->HolderNameText()->GetText(), "PRODUCTION BOSS") << "the card is next, long before the timeline";
    EXPECT_TRUE(view->CurrentChest()->IsInState("Chest_Click"));
    // The card is the last part, so this tap leads to the summary.
    Tap();
    EXPECT_TRUE(view->SummaryPanel()->IsActiveSelf());
    const std::size_t items = view->SummaryItems().size();
    // Neither this tap nor the frames after it may build the summary items again or repeat a
    // credit.
    Tap();
    PlayReveal(*view);
    EXPECT_EQ(view->SummaryItems().size(), items) << "the summary is shown once";
    EXPECT_EQ(journal.LinesStartingWith("gold").size(), 1u);
    EXPECT_EQ(journal.LinesStartingWith("cards").size(), 1u);
}

TEST_F(ChestOpeningTest, ClaimClosesOnceAndNothingIsCreditedAgainByAnEarlyClaimOrHideAndShow) {
    const auto view = Open(Reward(EntityType::Resource, 30.0, 4, {kProductionRare}));
    // Hiding and showing switches the object off and on again, which must not start the opening
    // and its credits a second time.
    view->GetGameObject().SetActive(false);
    view->GetGameObject().SetActive(true);
    RunFrame();
    // The claim comes while the reveal is still going, and the second press must have no further
    // effect.
    view->OnClick_Claim();
    view->OnClick_Claim();
    RunFrame();

    EXPECT_EQ(journal.LinesStartingWith("gold").size(), 1u);
    EXPECT_EQ(journal.LinesStartingWith("elixir").size(), 1u);
    EXPECT_EQ(journal.LinesStartingWith("cards").size(), 1u);
    EXPECT_EQ(journal.LinesStartingWith("clear").front(), "clear 2");
    EXPECT_EQ(journal.LinesStartingWith("closed"), std::vector<std::string>{"closed"});
}

TEST_F(ChestOpeningTest, AScreenTakenAwayWithoutTheClaimStillReportsItClosedOnce) {
    const auto view = Open(Reward(EntityType::Resource, 0.0, 4, {}));
    // Destroyed with no press on claim, so the closing has to be reported by the teardown of the
    // screen itself.
    DestroyScreen(*view);
    RunFrame();
    EXPECT_EQ(journal.LinesStartingWith("closed"), std::vector<std::string>{"closed"});
}

TEST_F(ChestOpeningTest, AChestTypeWithoutALookIsOneErrorAndTheRevealGoesOn) {
    auto reward = Reward(EntityType::Resource, 0.0, 4, {});
    // No chest look belongs to this value. The screen must log that once and still reveal the
    // elixir.
    reward->chestType = static_cast<ChestType>(99);
    const auto view = Open(reward);
    EXPECT_EQ(LinesFrom("ChestOpeningScreensView", engine::LogLevel::Error), 1u);
    EXPECT_EQ(view->HolderNameText()->GetText(), "ELIXIR");
}

TEST_F(ChestOpeningTest, ARewardWithoutPartsGoesStraightToAnEmptySummary) {
    // With no income, elixir or cards there is nothing to reveal, so the summary shows without a
    // single frame having run.
    const auto view = Open(Reward(EntityType::Resource, 0.0, 0, {}));
    EXPECT_TRUE(view->SummaryPanel()->IsActiveSelf());
    EXPECT_TRUE(view->SummaryItems().empty());
    EXPECT_FALSE(view->IsRevealPlaying());
}

}  // namespace
}  // namespace quarry::testing_screens
