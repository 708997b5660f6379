/*
 * Opens the top bar and checks how it follows currency, level and screen signals. Totals arrive
 * with the signals themselves, while the age tag is filled from the level data in the models, so
 * that data must be set before the bar opens or before the level start signal. Missing level data
 * or references must cost one logged error and leave the tag as it was.
 */
#include <gtest/gtest.h>

#include "model/config/LevelSceneVO.hpp"
#include "screens/support/HudFixture.hpp"

namespace quarry::testing_screens {
namespace {

class TopBarScreensTest : public HudFixture {
protected:
    void Open() { topBar = OpenShipped<TopBarScreensView>("Topbar"); }
    // True when both the age tag and the settings button are active; a false result says that at
    // least one of them is hidden.
    [[nodiscard]] bool IsSubTopBarShown() const {
        return topBar->AgeTag()->GetGameObject().IsActiveSelf() && topBar->SettingsObject()->IsActiveSelf();
    }

    std::shared_ptr<TopBarScreensView> topBar;
};

TEST_F(TopBarScreensTest, TotalsFollowTheCurrencySignals) {
    struct Case {
        const char* name;
        bool isGold;
        double total;
        const char* shown;
    };
    // Gold loses its decimals below 1000, so 123.9 shows as 123, while 1234.5 is shortened to 1.23
    // K. Elixir keeps the .9 that gold drops.
    const Case cases[] = {
        {"gold below 1000 is cut to whole", true, 123.9, "123 "},
        {"gold above 1000 keeps its decimals", true, 1234.5, "1.23 K"},
        {"elixir as it is", false, 123.9, "123.9 "},
    };
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.isGold) {
            Get<PlayerSignals>()->SoftCurrencyChanged.Dispatch(c.total, CurrencyChangeOperation::Idle);
            EXPECT_EQ(topBar->SoftPanel()->Text()->GetText(), c.shown);
        } else {
            Get<PlayerSignals>()->ElixirCurrencyChanged.Dispatch(c.total, CurrencyChangeOperation::Idle);
            EXPECT_EQ(topBar->ElixirPanel()->Text()->GetText(), c.shown);
        }
    }
    EXPECT_TRUE(topBar->GetSoftCurrencyIcon());
    EXPECT_TRUE(topBar->GetElixirCurrencyIcon());
    EXPECT_TRUE(topBar->GetDiamondCurrencyIcon());
}

TEST_F(TopBarScreensTest, TheAgeTagShowsTheLevelNumberOrKeepsItsLookWithoutAReference) {
    Get<IPlayerModel>()->SetGameLevelIndex(2);
    Get<ILevelListModel>()->SetCurrentLevelSceneVO(2);
    Open();
    ASSERT_TRUE(Get<ILevelListModel>()->GetCurrentLevelSceneVO());
    // The shown number is the level index plus one, so index 2 reads 3.
    EXPECT_EQ(topBar->AgeTag()->LevelText()->GetText(), "3");
    EXPECT_EQ(topBar->AgeTag()->AgeText()->GetText(), "BRONZE AGE");

    log.Clear();
    // With no references left, index 0 would have to show as 1; the tag must stay at 3 and log the
    // miss instead.
    topBar->AgeTag()->SetReferences({});
    Get<IPlayerModel>()->SetGameLevelIndex(0);
    Get<LevelSignals>()->Start.Dispatch();
    EXPECT_EQ(ErrorLines("AgeTagUI"), 1u);
    EXPECT_TRUE(log.Contains("Age Tag UI Reference not found."));
    EXPECT_EQ(topBar->AgeTag()->LevelText()->GetText(), "3");
}

TEST_F(TopBarScreensTest, WithoutACurrentLevelSceneTheTagKeepsItsSceneLook) {
    Open();
    EXPECT_EQ(ErrorLines("TopBarScreensMediator"), 1u);
    EXPECT_EQ(topBar->AgeTag()->LevelText()->GetText(), "1");
    // The mediator stops at the missing scene, so the tag is not asked to look anything up and
    // logs nothing of its own.
    EXPECT_EQ(ErrorLines("AgeTagUI"), 0u);
}

TEST_F(TopBarScreensTest, TheSubTopBarHidesWhileTheWheelOrAChestIsOpen) {
    Open();
    const auto ui = Get<UISignals>();
    EXPECT_TRUE(IsSubTopBarShown());
    // Both openings are undone with the wheel's closing signal here; the chest's own closing
    // signal is tried after the loop. The pointers stay valid because ui holds the signals.
    for (toolkit::Signal<>* opened : {&ui->SpinWheelScreenOpened, &ui->ChestOpeningScreenOpened}) {
        opened->Dispatch();
        EXPECT_FALSE(IsSubTopBarShown());
        ui->SpinWheelScreenClosed.Dispatch();
        EXPECT_TRUE(IsSubTopBarShown());
    }
    ui->ChestOpeningScreenOpened.Dispatch();
    ui->ChestOpeningScreenClosed.Dispatch();
    EXPECT_TRUE(IsSubTopBarShown());
}

TEST_F(TopBarScreensTest, TheSettingsButtonAsksForTheSettingsScreen) {
    Open();
    int asked = 0;
    const toolkit::ScopedConnection link = Get<UISignals>()->OpenSettingsScreen.AddListener([&asked] { ++asked; });
    // Clicking the button component also covers its wiring to the view, which a direct signal
    // would pass by.
    topBar->SettingsObject()->GetComponent<engine::Button>()->Click();
    EXPECT_EQ(asked, 1);
}

}  // namespace
}  // namespace quarry::testing_screens
