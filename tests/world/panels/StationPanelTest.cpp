/*
 * Checks what the info panels of stations and forges show and send as their entities are mined,
 * tick, gain levels and receive cards. A test adds entities, fetches their panels, changes the
 * runtime objects and then dispatches the signal that announces the change, because the panels
 * refresh on signals. Button clicks go the other way: the fixture records the tick requests,
 * upgrade requests and screen requests they cause. Model state is changed before its signal is
 * sent, so that handlers read the new values. Panels are pooled, so some tests also follow one
 * back to the pool and out again.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string_view>
#include <vector>

#include "engine/ui/Image.hpp"
#include "framework/screen/OpenNormalPanelArgs.hpp"
#include "framework/screen/ScreenSignals.hpp"
#include "gameplay/earning/GetEarnableEarningFunction.hpp"
#include "model/config/CardContainerType.hpp"
#include "model/lists/EarnableTickProgressContainer.hpp"
#include "model/lists/MiningDataContainer.hpp"
#include "model/utils/CurrencyUtils.hpp"
#include "world/info/InfoCanvasFixture.hpp"

namespace quarry::testing_world {
namespace {

/// The panels with what they send: tick and upgrade requests, and the screens asked for.
class StationPanelTest : public InfoCanvasFixture {
protected:
    void SetUp() override {
        InfoCanvasFixture::SetUp();
        // Gives the card manager screen its panel key, which the automate button's request is
        // later expected to carry.
        Get<IScreenModel>()->AddMapping(toolkit::TypeKey::Of<CardManagerScreensView>(), "CardManager");
        const auto earnable = Get<EarnableSignals>();
        // Both tick signals write to the same list, so a test can check their order as well as
        // their number.
        links.push_back(earnable->TickCompleted.AddListener(
            [this](const std::shared_ptr<IEarnableEntityRuntimeVO>&) { sent.push_back("TickCompleted"); }));
        links.push_back(earnable->TickStarted.AddListener(
            [this](const std::shared_ptr<IEarnableEntityRuntimeVO>&) { sent.push_back("TickStarted"); }));
        links.push_back(Get<UpgradeableSignals>()->AttemptToUpgrade.AddListener(
            [this](const std::shared_ptr<IUpgradeableRuntimeVO>& entity) { upgradesAsked.push_back(entity); }));
        links.push_back(Get<ScreenSignals>()->OpenPanel.AddListener(
            [this](const OpenNormalPanelArgs& request) { screensAsked.push_back(request); }));
    }

    [[nodiscard]] static std::shared_ptr<EarnableTickProgressContainer> Tick(
        const std::shared_ptr<IEarnableEntityRuntimeVO>& entity, float progress, float duration) {
        auto tick = std::make_shared<EarnableTickProgressContainer>();
        tick->earnableEntityRuntimeVO = entity;
        tick->progress = progress;
        tick->duration = duration;
        return tick;
    }
    // Empties the station's health before announcing the end of mining, so handlers of the signal
    // find a station that agrees with it.
    void CompleteMining(const std::shared_ptr<StationRuntimeVO>& station) const {
        station->SetCurrentHealth(0.0);
        auto container = std::make_shared<MiningDataContainer>();
        container->assigneeRuntimeVO = station;
        Get<EntityInfoUISignals>()->MiningCompleted.Dispatch(container);
    }
    void GiveStationCard(const std::string& cardId) const { Get<IPlayerModel>()->AddCard(cardId, 1); }

    std::vector<std::string> sent;
    std::vector<std::shared_ptr<IUpgradeableRuntimeVO>> upgradesAsked;
    std::vector<OpenNormalPanelArgs> screensAsked;
    std::vector<toolkit::ScopedConnection> links;
};

struct PanelState {
    bool income;
    bool upgrade;
    bool progression;
    bool gold;
    bool automate;
};

void ExpectState(const StationEntityInfoUIView& panel, const PanelState& state) {
    // A part that is null counts as hidden, just like one whose own object is inactive.
    const auto shown = [](const auto& part) { return part && part->GetGameObject().IsActiveSelf(); };
    EXPECT_EQ(shown(panel.Income()), state.income) << "income";
    EXPECT_EQ(shown(panel.Upgrade()), state.upgrade) << "upgrade";
    EXPECT_EQ(shown(panel.Progression()), state.progression) << "progression";
    EXPECT_EQ(shown(panel.GetGoldButton()), state.gold) << "gold";
    EXPECT_EQ(shown(panel.GetAutomateButton()), state.automate) << "automate";
}

// Walks one station through its life, each block starting from the state the last one left, so the
// blocks can't be reordered. The card is owned from the start; while the automate button is
// missing in the first two blocks, the unfinished mining is the reason and not the lack of a card.
TEST_F(StationPanelTest, PanelShowsWhatEachStateAllows) {
    GiveStationCard("card_production_common");
    const auto station = AddStation({1, 1}, false);
    const auto panel = PanelOf(station);
    {
        SCOPED_TRACE("not mined: level only");
        ExpectState(*panel, {false, false, false, false, false});
        EXPECT_EQ(panel->LevelComponent()->LevelText()->GetText(), "1");
    }
    {
        SCOPED_TRACE("being mined: the progression");
        auto mining = std::make_shared<MiningDataContainer>();
        mining->assigneeRuntimeVO = station;
        Get<EntityInfoUISignals>()->Mining.Dispatch(mining);
        ExpectState(*panel, {false, false, true, false, false});
    }
    {
        SCOPED_TRACE("mined: offer, income, automate with a fitting card");
        CompleteMining(station);
        ExpectState(*panel, {true, true, true, false, true});
    }
    {
        SCOPED_TRACE("tick done: gold");
        // Progress equal to duration, 3 of 3 seconds, stands for a finished tick.
        Get<EntityInfoUISignals>()->EarnableTickCompleted.Dispatch(Tick(station, 3.0f, 3.0f));
        ExpectState(*panel, {true, true, true, true, true});
    }
    {
        SCOPED_TRACE("card assigned: gold and automate gone");
        // The card is set on the station as well as named in the signal, so the later tick end
        // meets a station that really holds a card.
        station->SetCardConfigId("card_production_common");
        Get<CardSignals>()->Assigned.Dispatch(station, std::string("card_production_common"));
        ExpectState(*panel, {true, true, true, false, false});
        Get<EntityInfoUISignals>()->EarnableTickCompleted.Dispatch(Tick(station, 3.0f, 3.0f));
        EXPECT_FALSE(panel->GetGoldButton()->GetGameObject().IsActiveSelf()) << "an automated station never shows it";
    }
    {
        SCOPED_TRACE("level completed: back to the free list, unregistered");
        Get<LevelSignals>()->Completed.Dispatch();
        // The local pointer keeps the panel reachable after the canvas has let it go, so its state
        // in the pool can be examined.
        EXPECT_FALSE(panel->GetGameObject().IsActiveSelf());
        EXPECT_FALSE(panel->registeredWithContext());
        EXPECT_FALSE(panel->GetGameObject().GetComponent<StationEntityInfoMediator>());
    }
}

TEST_F(StationPanelTest, GoldPressHidesTheButtonAndPaysTheTick) {
    // The station is already mined and has no card, which is the state in which a finished tick
    // waits for a press on the gold button.
    const auto station = AddStation({1, 1}, true);
    const auto panel = PanelOf(station);
    Get<EntityInfoUISignals>()->EarnableTickCompleted.Dispatch(Tick(station, 3.0f, 3.0f));
    ASSERT_TRUE(panel->GetGoldButton()->GetGameObject().IsActiveSelf());
    panel->GetGoldButton()->Click();
    EXPECT_FALSE(panel->GetGoldButton()->GetGameObject().IsActiveSelf());
    // The finished tick has to be completed before the next one starts; the comparison fails on a
    // swapped order and on a repeated signal alike.
    EXPECT_EQ(sent, (std::vector<std::string>{"TickCompleted", "TickStarted"}));
    Get<EntityInfoUISignals>()->EarnableTickCompleted.Dispatch(Tick(station, 3.0f, 3.0f));
    EXPECT_TRUE(panel->GetGoldButton()->GetGameObject().IsActiveSelf()) << "the next tick's end shows it again";
}

// One tick message and what the panel should make of it: the seconds left as text and the filled
// share of the bar.
struct TickCase {
    std::string_view name;
    float progress;
    float duration;
    std::string_view text;
    float fill;
};

TEST_F(StationPanelTest, TickTimeAndFillNeverRunPastTheTick) {
    // Midway, 10 - 3.5 leaves 6.5 seconds, shown as 6s, and the bar stands at 3.5 / 10 = 0.35.
    // With 10 seconds done of 3, the rest would be -7 and the share 3.33, so both are held at
    // their limits. A length of zero must give an empty bar, where 0 / 0 would give NaN and fail
    // the comparison.
    const std::array cases{
        TickCase{"midway", 3.5f, 10.0f, "6s", 0.35f},
        TickCase{"a card restarted the tick's length", 10.0f, 3.0f, "0s", 1.0f},
        TickCase{"no length", 0.0f, 0.0f, "0s", 0.0f},
    };
    const auto station = AddStation({1, 1}, true);
    const auto forge = AddForge({3, 1});
    for (const TickCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Station and forge get the same numbers through the same signal, each message naming its
        // own entity, so both kinds of panel have to apply the limits.
        Get<EntityInfoUISignals>()->EarnableTick.Dispatch(Tick(station, c.progress, c.duration));
        Get<EntityInfoUISignals>()->EarnableTick.Dispatch(Tick(forge, c.progress, c.duration));
        for (const auto& progression : {PanelOf(station)->Progression(), PanelOf(forge)->Progression()}) {
            EXPECT_EQ(progression->ProgressText()->GetText(), c.text);
            EXPECT_FLOAT_EQ(progression->ProgressBar()->FillAmount(), c.fill);
        }
    }
}

TEST_F(StationPanelTest, UpgradePressAsksForItsOwnEntity) {
    const auto first = AddStation({1, 1}, true);
    const auto second = AddStation({3, 1}, true);
    const auto forge = AddForge({5, 1});
    // Without gold the button isn't interactable, so it is enabled by hand; the test is about
    // which entity is asked for, not about the price.
    PanelOf(second)->Upgrade()->UpgradeButton()->Button()->SetInteractable(true);
    PanelOf(second)->Upgrade()->UpgradeButton()->Button()->Click();
    PanelOf(forge)->Upgrade()->UpgradeButton()->Button()->SetInteractable(true);
    PanelOf(forge)->Upgrade()->UpgradeButton()->Button()->Click();
    ASSERT_EQ(upgradesAsked.size(), 2u);
    // The cast brings both sides to the same interface pointer before they are compared.
    EXPECT_EQ(upgradesAsked[0], std::static_pointer_cast<IUpgradeableRuntimeVO>(second));
    EXPECT_EQ(upgradesAsked[1], std::static_pointer_cast<IUpgradeableRuntimeVO>(forge));
    // The first station is there only as a wrong candidate that must not be asked for; the cast
    // marks the variable as used.
    static_cast<void>(first);
}

TEST_F(StationPanelTest, UpgradedEntityShowsItsLevelAndIncome) {
    const auto station = AddStation({1, 1}, true);
    const auto forge = AddForge({3, 1});
    // The argument is the number of levels gained: a new station at level 1 plus 4 shows 5, and
    // the forge plus 2 shows 3.
    station->UpgradeLevel(4);
    forge->UpgradeLevel(2);
    Get<UpgradeableSignals>()->Upgraded.Dispatch(station);
    Get<UpgradeableSignals>()->Upgraded.Dispatch(forge);
    const auto functions = context->injectionBinder->GetInstance<IMVCFunctionBinder>();
    // The expected income comes from the game's own earning function and formatter, so the test
    // keeps holding when the configured earnings change.
    const auto earningOf = [&functions](const std::shared_ptr<IEarnableEntityRuntimeVO>& entity) {
        return CurrencyUtils::Format(functions->Run<double, GetEarnableEarningFunction>(entity));
    };
    EXPECT_EQ(PanelOf(station)->LevelComponent()->LevelText()->GetText(), "5");
    EXPECT_EQ(PanelOf(station)->Income()->IncomeText()->GetText(), earningOf(station));
    EXPECT_EQ(PanelOf(forge)->LevelComponent()->LevelText()->GetText(), "3");
    EXPECT_EQ(PanelOf(forge)->Income()->IncomeText()->GetText(), earningOf(forge));
}

TEST_F(StationPanelTest, GoldChangeRefreshesEveryOfferInOneDispatch) {
    const auto first = AddStation({1, 1}, true);
    const auto second = AddStation({3, 1}, true);
    const auto forge = AddForge({5, 1});
    // Braces with auto make an initializer list, whose elements live as long as this variable, so
    // both loops see the same upgrade parts.
    const auto buttons = {PanelOf(first)->Upgrade(), PanelOf(second)->Upgrade(), PanelOf(forge)->Upgrade()};
    for (const auto& upgrade : buttons) {
        ASSERT_FALSE(upgrade->UpgradeButton()->Button()->IsInteractable()) << "no gold yet";
    }
    // The gold goes into the player model first and is announced after that. No entity is named in
    // the signal, so this one dispatch has to reach every panel on both canvases.
    Get<IPlayerModel>()->AddSoftCurrency(1.0e6);
    Get<PlayerSignals>()->SoftCurrencyChanged.Dispatch(1.0e6, CurrencyChangeOperation::Idle);
    for (const auto& upgrade : buttons) {
        EXPECT_TRUE(upgrade->UpgradeButton()->Button()->IsInteractable());
    }
}

TEST_F(StationPanelTest, UpgradePressOfAPanelWithoutItsEntityOnlyLogs) {
    const auto station = AddStation({1, 1}, true);
    const auto forge = AddForge({3, 1});
    const auto stationPanel = PanelOf(station);
    const auto forgePanel = PanelOf(forge);
    // The panels are kept by hand while their entities leave the canvases.
    stationsCanvas->DisableAllUIPrefabs();
    forgesCanvas->DisableAllUIPrefabs();
    // The click signal is sent directly with the panel as its argument. With the entities gone
    // from the canvases the search for the panel's owner fails, which must end in an error line
    // carrying the panel's object name and in no upgrade request.
    Get<UpgradeableSignals>()->UpgradeButtonClicked.Dispatch(stationPanel);
    Get<UpgradeableSignals>()->UpgradeButtonClicked.Dispatch(forgePanel);
    EXPECT_TRUE(upgradesAsked.empty());
    EXPECT_TRUE(log.HasLine(engine::LogLevel::Error, stationPanel->GetGameObject().GetName() +
                                                         " => UPGRADE_STATION - Station RuntimeVO not found!"));
    EXPECT_TRUE(log.HasLine(engine::LogLevel::Error,
                            forgePanel->GetGameObject().GetName() + " => UPGRADE_FORGE - Forge RuntimeVO not found!"));
}

// A panel that comes back from the pool must not keep listeners from its first use; a leftover one
// would answer each press a second time or ask for the old station.
TEST_F(StationPanelTest, PanelTakenAgainActsOncePerPress) {
    const auto old = AddStation({1, 1}, true);
    const auto panel = PanelOf(old);
    Get<LevelSignals>()->Completed.Dispatch();
    // Lets the frame finish before the panel is taken again, so the removal of its first mediator
    // is done by then.
    RunFrame();
    const auto station = AddStation({3, 1}, true);
    // The rest of the test means something only if the pool hands out the very same panel, hence
    // the assertion.
    ASSERT_EQ(PanelOf(station), panel);
    panel->Upgrade()->UpgradeButton()->Button()->SetInteractable(true);
    panel->Upgrade()->UpgradeButton()->Button()->Click();
    Get<EntityInfoUISignals>()->EarnableTickCompleted.Dispatch(Tick(station, 3.0f, 3.0f));
    panel->GetGoldButton()->Click();
    ASSERT_EQ(upgradesAsked.size(), 1u);
    EXPECT_EQ(upgradesAsked[0], std::static_pointer_cast<IUpgradeableRuntimeVO>(station));
    EXPECT_EQ(sent, (std::vector<std::string>{"TickCompleted", "TickStarted"}));
    EXPECT_EQ(panel->GetGameObject().GetComponents<StationEntityInfoMediator>().size(), 1u);
}

TEST_F(StationPanelTest, AutomateButtonFollowsTheCards) {
    const auto station = AddStation({1, 1}, true);
    const auto panel = PanelOf(station);
    EXPECT_FALSE(panel->GetAutomateButton()->GetGameObject().IsActiveSelf()) << "no fitting card yet";
    // Owning the card isn't enough for the panel to change; the signal on the next line makes it
    // look again.
    GiveStationCard("card_production_common");
    Get<StationSignals>()->AssignableCardEarned.Dispatch(station, nullptr);
    EXPECT_TRUE(panel->GetAutomateButton()->GetGameObject().IsActiveSelf());

    panel->GetAutomateButton()->Click();
    ASSERT_EQ(screensAsked.size(), 1u);
    EXPECT_EQ(screensAsked[0].PanelKey, "CardManager");
    EXPECT_EQ(screensAsked[0].LayerIndex, 2);
    EXPECT_FALSE(screensAsked[0].IgnoreHistory);
    // The screen's parameter is type-erased and has to be read back as the shared pointer type it
    // was stored as. It tells the card screen which entity the chosen card is for.
    const auto slot = screensAsked[0].PanelParam.As<std::shared_ptr<CardContainerType>>();
    EXPECT_EQ(slot->entityType, EntityType::Station);
    EXPECT_EQ(slot->runtimeVO, std::static_pointer_cast<ICardAssignableRuntimeVO>(station));
    EXPECT_EQ(slot->stationType, station->StationType());

    // The player still owns a fitting card, so only the card already on the station can hide the
    // button now.
    station->SetCardConfigId("card_production_common");
    Get<StationSignals>()->AssignableCardEarned.Dispatch(station, nullptr);
    EXPECT_FALSE(panel->GetAutomateButton()->GetGameObject().IsActiveSelf()) << "a carded station takes no card";
}

}  // namespace
}  // namespace quarry::testing_world
