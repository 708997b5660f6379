/*
 * Checks how the info canvases give elements to entities, update them and take them back. Most
 * tests add entities through the fixture, dispatch a game signal and read the canvas afterwards,
 * so mediator, view and element are exercised together. Freed elements are switched off and kept
 * for the next entity, which is why several tests compare pointers or count children. The others
 * cover the time text, the upgrade panel's bars and button, the reward labels and a template that
 * lacks its element.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string_view>

#include "engine/ui/ComponentsBelow.hpp"
#include "engine/ui/Image.hpp"
#include "gameplay/upgrades/UpgradeDataContainer.hpp"
#include "model/lists/MiningDataContainer.hpp"
#include "model/utils/CurrencyUtils.hpp"
#include "world/info/InfoCanvasFixture.hpp"

namespace quarry::testing_world {
namespace {

// One input in seconds with the text expected for it; the name appears in the trace when a case
// fails.
struct TimeCase {
    std::string_view name;
    float seconds;
    std::string_view text;
};

// The value is rounded to milliseconds first and cut to whole seconds afterwards. So 59.9 becomes
// 59900 ms and shows 59s, while 59.9996 rounds up to 60000 ms and shows 1m0s. Cutting first would
// turn the second one into 59s.
TEST(EntityInfoTimeTextTest, RoundsToMillisecondsBeforeDroppingFractions) {
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    // Units above the largest one needed are left out, but those below it stay even at zero, as in
    // 1h0m0s. The days case is 86400 + 3600 + 60 + 1 = 90061 seconds. Negative and not-a-number
    // input gives 0s, and infinity gives a fixed text of 100 days.
    const std::array cases{
        TimeCase{"hours", 3725.5f, "1h2m5s"},
        TimeCase{"seconds drop their fraction", 59.9f, "59s"},
        TimeCase{"under a second", 0.4f, "0s"},
        TimeCase{"days", 90061.0f, "1d1h1m1s"},
        TimeCase{"a whole hour keeps its zeros", 3600.0f, "1h0m0s"},
        TimeCase{"rounding to milliseconds makes a minute", 59.9996f, "1m0s"},
        TimeCase{"negative", -7.0f, "0s"},
        TimeCase{"not a number", std::numeric_limits<float>::quiet_NaN(), "0s"},
        TimeCase{"infinite", kInfinity, "100d0h0m0s"},
    };
    for (const TimeCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(EntityInfoProgressionUIComponent::TimeText(c.seconds), c.text);
    }
}

class InfoCanvasTest : public InfoCanvasFixture {};

TEST_F(InfoCanvasTest, FreeListReusesElementsWithoutNewCopies) {
    const auto rock = AddRock({1, 1});
    const auto element = resourcesCanvas->GetEntityUIPrefab(rock);
    ASSERT_TRUE(element);
    Attach(rock);
    EXPECT_EQ(resourcesCanvas->GetEntityUIPrefab(rock), element) << "added twice keeps the first element";
    EXPECT_EQ(resourcesCanvas->AttachedElements().size(), 1u);

    // This rock is listed and has a view but is not passed to Attach, so the canvas holds no
    // element for it.
    const auto unattached = AddEntity<PlayerResourceData, testing_gameplay::FakeResourceView>(
        *Get<IResourceListModel>(), "rock_elixir_stone", {3, 1});
    resourcesCanvas->RemoveEntityUI(unattached);
    resourcesCanvas->RemoveEntityUI(nullptr);
    EXPECT_EQ(resourcesCanvas->AttachedElements().size(), 1u) << "removing what has no element leaves the rest";

    // Mined: its bar shows; completed: the element is freed.
    auto mining = std::make_shared<MiningDataContainer>();
    mining->assigneeRuntimeVO = rock;
    Get<EntityInfoUISignals>()->Mining.Dispatch(mining);
    ASSERT_TRUE(IsShown(element->Progression().get()));
    Get<EntityInfoUISignals>()->MiningCompleted.Dispatch(mining);
    // The canvas forgets the pairing, but the element itself is only switched off. The pointer
    // held here therefore stays valid for the comparison after the next rock is added.
    EXPECT_FALSE(resourcesCanvas->GetEntityUIPrefab(rock));
    EXPECT_FALSE(element->gameObject().IsActiveSelf());
    // The children are counted while the element lies free; the same count at the end proves that
    // the next rock caused no new copy.
    const std::size_t copies = canvasesObject->FindChild("ResourcesInfoCanvas")->GetChildren().size();

    // The next level's rock takes the freed element, cleared (its bar hidden), and no copy is made.
    Get<LevelSignals>()->Completed.Dispatch();
    const auto next = AddRock({2, 2});
    EXPECT_EQ(resourcesCanvas->GetEntityUIPrefab(next), element);
    EXPECT_TRUE(element->gameObject().IsActiveSelf());
    EXPECT_FALSE(IsShown(element->Progression().get()));
    EXPECT_EQ(canvasesObject->FindChild("ResourcesInfoCanvas")->GetChildren().size(), copies);
}

// Freeing at the end of a level differs from removing a single entity: the element goes back to
// the free list, but listeners of OnEntityRemoved are not called.
TEST_F(InfoCanvasTest, LevelCompletionFreesEveryElementSilently) {
    const auto agent = AddAgent({0, 0});
    const auto label = agentsCanvas->GetEntityUIPrefab(agent);
    int removed = 0;
    // The connection ends with this scope, so the listener cannot outlive the counter it captures
    // by reference.
    const toolkit::ScopedConnection heard =
        agentsCanvas->OnEntityRemoved.AddListener([&removed](const std::shared_ptr<AgentRuntimeVO>&) { ++removed; });
    Get<LevelSignals>()->Completed.Dispatch();
    EXPECT_TRUE(agentsCanvas->AttachedElements().empty());
    EXPECT_EQ(agentsCanvas->FreeElements().size(), 1u);
    EXPECT_FALSE(label->gameObject().IsActiveSelf());
    EXPECT_EQ(removed, 0);
}

// One entity of each kind is announced through the same signal, plus a cage as a second rock, so
// an element on the wrong canvas would change one of the counts.
TEST_F(InfoCanvasTest, EachCanvasKeepsItsKindAtTheEntityCentre) {
    const auto agent = AddAgent({0, 0});
    const auto rock = AddRock({1, 0});
    const auto cage = AddRock({2, 0}, "rock_cage_stone");
    const auto gate = AddGate({3, 0});
    const auto station = AddStation({4, 0}, true);
    const auto forge = AddForge({5, 0});
    EXPECT_EQ(agentsCanvas->AttachedElements().size(), 1u);
    EXPECT_EQ(resourcesCanvas->AttachedElements().size(), 2u) << "a cage is the rocks' kind";
    EXPECT_TRUE(resourcesCanvas->GetEntityUIPrefab(cage));
    EXPECT_EQ(gatesCanvas->AttachedElements().size(), 1u);
    EXPECT_EQ(stationsCanvas->AttachedElements().size(), 1u);
    EXPECT_EQ(forgesCanvas->AttachedElements().size(), 1u);

    const auto rockElement = resourcesCanvas->GetEntityUIPrefab(rock);
    const engine::Vector2 rockPlace = PlaceOf(rockElement->gameObject());
    // The expected place is worked out from the view's centre through the camera, not from the
    // node, because that is the point the element is placed over.
    const engine::Vector2 rockCentre = ScreenPointOf(rock->BaseView()->GetCenterPosition());
    EXPECT_FLOAT_EQ(rockPlace.x, rockCentre.x);
    EXPECT_FLOAT_EQ(rockPlace.y, rockCentre.y);
    EXPECT_EQ(rockElement->LevelComponent()->LevelText()->GetText(), std::to_string(rock->EntityLevel()));

    // A gate's element goes when it is mined out; a station's panel stays and opens.
    for (const std::shared_ptr<IAssigneeEntityRuntimeVO>& mined :
         {std::static_pointer_cast<IAssigneeEntityRuntimeVO>(gate),
          std::static_pointer_cast<IAssigneeEntityRuntimeVO>(station)}) {
        auto container = std::make_shared<MiningDataContainer>();
        container->assigneeRuntimeVO = mined;
        // The same signal goes out for both entities; what happens to the element is decided by
        // the canvas that holds it.
        Get<EntityInfoUISignals>()->MiningCompleted.Dispatch(container);
    }
    EXPECT_FALSE(gatesCanvas->GetEntityUIPrefab(gate));
    EXPECT_TRUE(stationsCanvas->GetEntityUIPrefab(station));
    // The forge is needed only for the attached count above.
    static_cast<void>(forge);
}

TEST_F(InfoCanvasTest, ScriptedRunsFindEachAttachedPanelByItsEntityNode) {
    const auto station = AddStation({4, 0}, true);
    const auto otherStation = AddStation({1, 2}, true);

    // The panels are expected in the order in which their stations were added, so {4, 0} comes
    // ahead of {1, 2}.
    const auto panels = stationsCanvas->GetPanelsByNode();

    ASSERT_EQ(panels.size(), 2u);
    EXPECT_EQ(panels[0].nodeId, (Vector2Int{4, 0}));
    // Addresses are compared because the list has to point at the live panel object, not at a
    // copy.
    EXPECT_EQ(panels[0].panel, &stationsCanvas->GetEntityUIPrefab(station)->gameObject());
    EXPECT_EQ(panels[1].nodeId, (Vector2Int{1, 2}));
    EXPECT_EQ(panels[1].panel, &stationsCanvas->GetEntityUIPrefab(otherStation)->gameObject());
    // A canvas with nothing attached gives an empty list.
    EXPECT_TRUE(gatesCanvas->GetPanelsByNode().empty());
}

TEST_F(InfoCanvasTest, TwoRocksHaveTheirOwnElements) {
    const auto first = AddRock({1, 1});
    const auto second = AddRock({3, 1});
    ASSERT_NE(resourcesCanvas->GetEntityUIPrefab(first), resourcesCanvas->GetEntityUIPrefab(second));
    // The power is set before Mining is dispatched, so the element and the expectation below work
    // from the same remaining time.
    first->SetAssignorTotalPower(2.0);
    auto mining = std::make_shared<MiningDataContainer>();
    mining->assigneeRuntimeVO = first;
    Get<EntityInfoUISignals>()->Mining.Dispatch(mining);
    const auto progression = resourcesCanvas->GetEntityUIPrefab(first)->Progression();
    EXPECT_EQ(progression->ProgressText()->GetText(),
              EntityInfoProgressionUIComponent::TimeText(first->RemainingTime()));
    // The bar shows what is left of the rock, not what has been mined, so it starts at 1 and not
    // at 0.
    EXPECT_FLOAT_EQ(progression->ProgressBar()->FillAmount(), 1.0f) << "an untouched rock's bar is full";
    // Mining the first rock must leave the second one's bar hidden, and completing the first must
    // leave the second one's element attached.
    EXPECT_FALSE(IsShown(resourcesCanvas->GetEntityUIPrefab(second)->Progression().get()));

    Get<EntityInfoUISignals>()->MiningCompleted.Dispatch(mining);
    EXPECT_FALSE(resourcesCanvas->GetEntityUIPrefab(first));
    EXPECT_TRUE(resourcesCanvas->GetEntityUIPrefab(second));
}

TEST_F(InfoCanvasTest, AgentLabelFollowsItsAgentAndGoesWithIt) {
    const auto agent = AddAgent({0, 0});
    const auto label = agentsCanvas->GetEntityUIPrefab(agent);
    // Moves the view without any signal, which shows that the canvas does not follow positions by
    // itself.
    agent->BaseView()->SetNodeInstant(tables->GetNode(Vector2Int{4, 3}));
    EXPECT_NE(PlaceOf(label->gameObject()).x, ScreenPointOf(agent->BaseView()->GetCenterPosition()).x)
        << "a label stays where it was placed until its agent says it moves";
    // The position passed along is zero, yet the label has to land over the agent's new centre, so
    // the place is read from the view and not from the signal's argument.
    Get<AgentSignals>()->PositionChanging.Dispatch(agent, engine::Vector3{});
    const engine::Vector2 moved = ScreenPointOf(agent->BaseView()->GetCenterPosition());
    EXPECT_FLOAT_EQ(PlaceOf(label->gameObject()).x, moved.x);
    EXPECT_FLOAT_EQ(PlaceOf(label->gameObject()).y, moved.y);

    Get<AgentSignals>()->Removed.Dispatch(agent);
    EXPECT_FALSE(agentsCanvas->GetEntityUIPrefab(agent));
}

TEST_F(InfoCanvasTest, RewardLabelsAreTakenPerRewardAndFreedByNode) {
    const auto node = tables->GetNode(Vector2Int{2, 2});
    const auto signals = Get<ResourceSignals>();
    // Two rewards on one node take two labels; the amounts are not added up and the second does
    // not overwrite the first.
    signals->DisplayCurrencyRewardUI.Dispatch(node, 1234.0);
    signals->DisplayCurrencyRewardUI.Dispatch(node, 7.0);
    const auto& labels = resourcesCanvas->RewardLabels();
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0]->RewardText()->GetText(), CurrencyUtils::Format(1234.0));
    EXPECT_EQ(labels[1]->RewardText()->GetText(), CurrencyUtils::Format(7.0));
    const engine::Vector2 nodePoint = ScreenPointOf(node->center);
    EXPECT_FLOAT_EQ(PlaceOf(labels[0]->GetGameObject()).x, nodePoint.x);

    // Each dispatch frees one label. Here that is the one showing 1234, while the one showing 7
    // keeps its node until the level completes.
    signals->DisableCurrencyRewardUI.Dispatch(node);
    EXPECT_FALSE(labels[0]->node);
    EXPECT_FALSE(labels[0]->GetGameObject().IsActiveSelf());
    EXPECT_EQ(labels[1]->node, node) << "only the first label found on the node is freed";

    Get<LevelSignals>()->Completed.Dispatch();
    EXPECT_FALSE(labels[1]->node);
    EXPECT_FALSE(labels[1]->GetGameObject().IsActiveSelf());
}

TEST_F(InfoCanvasTest, DiamondRewardShowsNoLabel) {
    // Only gold and elixir have pickups that take their label away again.
    Get<IMiningRewardsModel>()->CreateReward(CurrencyType::Diamond, 3.0, tables->GetNode(Vector2Int{2, 2}));
    // Labels may exist without being in use, so each is checked for having no node and being
    // hidden; an empty list meets the condition too.
    for (const auto& label : resourcesCanvas->RewardLabels()) {
        EXPECT_FALSE(label->node);
        EXPECT_FALSE(label->GetGameObject().IsActiveSelf());
    }
}

// An upgrade offer and the fill expected of its two bars. An empty nextMultiplierLevel means that
// no further multiplier is to be reached.
struct OfferCase {
    std::string_view name;
    std::int32_t currentLevel;
    std::optional<std::int32_t> nextMultiplierLevel;
    std::int32_t upgradeAmount;
    float levelFill;
    float previewFill;
};

TEST_F(InfoCanvasTest, UpgradeOfferFillsBothBars) {
    // With 10 as the previous multiplier level and 20 as the next, level 12 fills (12 - 10) / (20
    // - 10) = 0.2. Buying 3 levels previews (15 - 10) / 10 = 0.5. Buying 15 would give 1.7 and is
    // held at 1. Without a next level there is no span to divide by: the level bar is full and the
    // preview empty.
    const std::array cases{
        OfferCase{"between multiplier levels", 12, 20, 3, 0.2f, 0.5f},
        OfferCase{"preview held at full", 12, 20, 15, 0.2f, 1.0f},
        OfferCase{"no next multiplier level", 12, std::nullopt, 3, 1.0f, 0.0f},
    };
    const auto upgrade = PanelOf(AddStation({1, 1}, true))->Upgrade();
    for (const OfferCase& c : cases) {
        SCOPED_TRACE(c.name);
        UpgradeDataContainer offer;
        offer.currentLevel = c.currentLevel;
        offer.previousMultiplierLevel = 10;
        offer.nextMultiplierLevel = c.nextMultiplierLevel;
        offer.upgradeAmount = c.upgradeAmount;
        offer.tempUpgradeAmount = c.upgradeAmount;
        // The shown cost must equal the text for 99, so the fraction is dropped and 99.7 does not
        // become 100.
        offer.tempUpgradeCost = 99.7;
        offer.hasEnoughSoftCurrency = true;
        upgrade->UpdateUI(offer);
        EXPECT_FLOAT_EQ(upgrade->ProgressImage()->FillAmount(), c.levelFill);
        EXPECT_FLOAT_EQ(upgrade->PreviewImage()->FillAmount(), c.previewFill);
        EXPECT_EQ(upgrade->CostText()->GetText(), CurrencyUtils::Format(99.0));
        EXPECT_EQ(upgrade->LevelAmountText()->GetText(), "+" + std::to_string(c.upgradeAmount));
        EXPECT_TRUE(upgrade->UpgradeButton()->Button()->IsInteractable());
    }
}

TEST_F(InfoCanvasTest, FoodStationOffersNothingToBuy) {
    // The balance is far above the station's price of 10, so the disabled button below cannot come
    // from a lack of money.
    Get<IPlayerModel>()->AddSoftCurrency(1000.0);
    const auto upgrade = PanelOf(AddStation({1, 1}, true, "station_food"))->Upgrade();
    EXPECT_EQ(upgrade->LevelAmountText()->GetText(), "+1");
    EXPECT_EQ(upgrade->CostText()->GetText(), CurrencyUtils::Format(0.0));
    EXPECT_FALSE(upgrade->UpgradeButton()->Button()->IsInteractable());
}

TEST_F(InfoCanvasTest, StateChangeFadesEveryGraphicOfTheButtonInUnscaledTime) {
    const auto button = PanelOf(AddStation({1, 1}, true))->Upgrade()->UpgradeButton()->Button();
    // Scaled time stands still from here on, so the fade can finish only if it runs on unscaled
    // time.
    engine.GetClock().SetTimeScale(0.0f);
    button->SetInteractable(false);
    std::vector<std::shared_ptr<engine::Graphic>> graphics;
    engine::ForEachComponentBelow<engine::Graphic>(
        button->GetGameObject(), [&graphics](engine::Graphic& g) { graphics.push_back(engine::SharedFrom(&g)); });
    // Guards the loops below, which would pass without checking anything if no graphic had been
    // collected.
    ASSERT_GE(graphics.size(), 3u) << "the button's image and its two texts";
    // Seven frames have to outlast the fade, since the tint is then compared for equality with its
    // target and not for being on the way there.
    for (int frame = 0; frame < 7; ++frame) {
        RunFrame();
    }
    for (const auto& graphic : graphics) {
        EXPECT_EQ(graphic->CurrentTint(), button->Tints().disabled);
    }
    // Disabling the button's object shows the normal tint at once.
    button->GetGameObject().SetActive(false);
    // No frame runs after SetActive, so a tint that still had to fade back would fail here.
    for (const auto& graphic : graphics) {
        EXPECT_EQ(graphic->CurrentTint(), button->Tints().normal);
    }
}

TEST_F(InfoCanvasTest, TemplateWithoutItsElementIsOneLineAndNoElements) {
    // The template is valid and loads, but it carries only an Image and not the element component
    // the canvas looks for.
    resources.Write("World/InfoElements/Broken", R"({"name": "Broken", "components": [{"type": "Image"}]})");
    const auto broken = engine::Template::Parse(R"({"name": "BrokenCanvas", "components": [{"type": "Canvas"},
        {"type": "AgentsInfoCanvasView", "_uiPrefab": "World/InfoElements/Broken"}]})",
                                                "test");
    const auto object = broken->Instantiate(rootObject.get());
    const auto canvas = object->GetComponent<AgentsInfoCanvasView>();
    std::size_t lines = 0;
    // Each comparison adds 0 or 1. Matching the sender as well as the path keeps unrelated log
    // entries out of the count.
    for (const auto& entry : log.Entries()) {
        lines += entry.sender == "EntityInfoCanvasView" &&
                 entry.message.find("World/InfoElements/Broken") != std::string::npos;
    }
    EXPECT_EQ(lines, 1u);
    // Both agent canvases are of the same view type and hear the same signal. The broken one must
    // stay empty without keeping the other from attaching its label.
    const auto agent = AddAgent({0, 0});
    EXPECT_FALSE(canvas->GetEntityUIPrefab(agent));
    EXPECT_TRUE(agentsCanvas->GetEntityUIPrefab(agent)) << "the shipped canvas still shows it";
}

}  // namespace
}  // namespace quarry::testing_world
