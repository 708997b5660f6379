/*
 * Drives the menu bar through its buttons and through model changes followed by signals, then
 * reads back what it shows and requests. The buy panel is checked against gold and free slots, the
 * next-mine button against mining and level signals, and the screen buttons against the panel
 * requests they send. Each test opens the bar itself, because some need gold, entities or
 * listeners in place beforehand.
 */
#include <gtest/gtest.h>

#include "framework/screen/OpenNormalPanelArgs.hpp"
#include "model/lists/MiningDataContainer.hpp"
#include "model/records/PlayerGateData.hpp"
#include "model/records/PlayerResourceData.hpp"
#include "screens/support/HudFixture.hpp"
#include "toolkit/TypeKey.hpp"

namespace quarry::testing_screens {
namespace {

using testing_gameplay::FakeGateView;
using testing_gameplay::FakeResourceView;

class MenubarScreensTest : public HudFixture {
protected:
    // Valid after Open() has run, since it reads through the menubar pointer.
    [[nodiscard]] CreateAgentPanel& Panel() const { return *menubar->GetCreateAgentPanel(); }
    // Sets an exact total and then announces it. The model is written before the dispatch, so a
    // listener that looks up the gold finds the same amount that the signal carries.
    void SetGold(double gold) const {
        Get<IPlayerModel>()->ResetSoftCurrency();
        Get<IPlayerModel>()->AddSoftCurrency(gold);
        Get<PlayerSignals>()->SoftCurrencyChanged.Dispatch(gold, CurrencyChangeOperation::Idle);
    }
    void Open() { menubar = OpenShipped<MenubarScreensView>("Menubar"); }
    [[nodiscard]] bool IsNextMineShown() const { return menubar->NextMineButtonObject()->IsActiveSelf(); }
    // Reports an entity as fully mined without running any mining; the receiver has to tell from
    // the entity whether it was a gate.
    void Mined(const std::shared_ptr<IAssigneeEntityRuntimeVO>& entity) const {
        auto container = std::make_shared<MiningDataContainer>();
        container->assigneeRuntimeVO = entity;
        Get<EntityInfoUISignals>()->MiningCompleted.Dispatch(container);
    }

    std::shared_ptr<MenubarScreensView> menubar;
};

TEST_F(MenubarScreensTest, ThePanelTakesPressesOnlyWithEnoughGoldAndAFreeSlot) {
    struct Case {
        const char* name;
        double gold;
        bool slotsFull;
        bool canBuy;
    };
    const Case cases[] = {
        {"a cent short of the price", 7.99, false, false},
        {"exactly the price", 8.0, false, true},
        {"the price but no free slot", 8.0, true, false},
    };
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The slots are filled before the gold signal goes out, so the panel has both facts when
        // it is checked. They stay full, which is why this row is the last.
        if (c.slotsFull) {
            FillSlots();
        }
        SetGold(c.gold);
        EXPECT_EQ(Panel().BuyAgentButton->IsInteractable(), c.canBuy);
        // The price reads 8 in each row: a panel that cannot buy changes its background and fades
        // its texts, but keeps the figures.
        EXPECT_EQ(Panel().CostText()->GetText(), "<sprite=02> 8 ");
        EXPECT_EQ(Panel().Background()->GetSprite(), c.canBuy ? "buy_panel" : "buy_panel_passive");
        const float alpha = c.canBuy ? 1.0f : CreateAgentPanel::kPassiveAlpha;
        EXPECT_FLOAT_EQ(Panel().CostText()->GetColor().a, alpha);
        EXPECT_FLOAT_EQ(Panel().LevelText()->GetColor().a, alpha);
    }
    EXPECT_EQ(Panel().LevelText()->GetText(), "Level 1");
}

TEST_F(MenubarScreensTest, APressBuysOneMinerAndShowsTheNextPrice) {
    // After the first miner is paid, 40 - 8 = 32 remains and the label moves on from 8 to 32.
    Get<IPlayerModel>()->AddSoftCurrency(40.0);
    Open();
    Panel().BuyAgentButton->Click();
    EXPECT_EQ(purchases, (std::vector<std::string>{"event 1", "remove 8 /1 count 2", "create"}));
    EXPECT_EQ(Panel().CostText()->GetText(), "<sprite=02> 32 ");
}

TEST_F(MenubarScreensTest, TheNextMineButtonShowsFromTheGatesCompletionUntilTheLevelEnds) {
    const auto gate = AddEntity<PlayerGateData, FakeGateView>(*Get<IGateListModel>(), "gate_stone", {3, 2});
    const auto rock =
        AddEntity<PlayerResourceData, FakeResourceView>(*Get<IResourceListModel>(), "rock_normal_stone", {2, 2});
    Open();
    EXPECT_FALSE(IsNextMineShown());
    Mined(rock);
    EXPECT_FALSE(IsNextMineShown()) << "a rock is no gate";
    Mined(gate);
    EXPECT_TRUE(IsNextMineShown());
    Get<LevelSignals>()->Completed.Dispatch();
    EXPECT_FALSE(IsNextMineShown()) << "the level-end chest is open; the gate is gone";
    // The gate is completed a second time so that the claim signal is tried after a fresh
    // completion and not just after the level's end.
    Mined(gate);
    Get<LevelSignals>()->LevelCompleteClaimButtonClicked.Dispatch();
    EXPECT_FALSE(IsNextMineShown());
}

TEST_F(MenubarScreensTest, TheWheelAndNextMineButtonsOpenTheirScreensOnTheirLayers) {
    Get<IScreenModel>()->AddMapping(toolkit::TypeKey::Of<SpinWheelScreensView>(), "SpinWheel");
    Get<IScreenModel>()->AddMapping(toolkit::TypeKey::Of<NextMinePopUpScreensView>(), "NextMinePopUp");
    std::vector<std::string> opened;
    // The listener writes to the vector by reference. Being declared later, the connection is
    // destroyed before the vector.
    const toolkit::ScopedConnection heard =
        Get<ScreenSignals>()->OpenPanel.AddListener([&opened](const OpenNormalPanelArgs& args) {
            opened.push_back(args.PanelKey.value_or("?") + " " + std::to_string(args.LayerIndex));
        });
    Open();
    menubar->OnClick_SpinWheel();
    // Drops earlier lines, so the single mediator error counted below belongs to the press without
    // a gate.
    log.Clear();
    menubar->OnClick_NextMine();
    EXPECT_EQ(opened, (std::vector<std::string>{"SpinWheel 5"})) << "no gate, no pop-up";
    EXPECT_EQ(ErrorLines("MenubarScreensMediator"), 1u);
    static_cast<void>(AddEntity<PlayerGateData, FakeGateView>(*Get<IGateListModel>(), "gate_stone", {3, 2}));
    menubar->OnClick_NextMine();
    EXPECT_EQ(opened, (std::vector<std::string>{"SpinWheel 5", "NextMinePopUp 2"}));
}

}  // namespace
}  // namespace quarry::testing_screens
