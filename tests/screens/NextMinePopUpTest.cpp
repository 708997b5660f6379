/*
 * Plays the end of a level through the next-mine pop-up and compares the recorded journal with the
 * expected order of signals. A claim clears the pop-up's layer, requests the chest screen, stops
 * and completes the level, and holds back the claim signal until the chest screen is reported
 * closed. The remaining tests cover a missing reward, the close button, an unmapped chest screen
 * and a tutorial left open underneath.
 */
#include <gtest/gtest.h>

#include "framework/screen/OpenNormalPanelArgs.hpp"
#include "model/config/MiningCompleteChestReward.hpp"
#include "screens/support/HudFixture.hpp"
#include "toolkit/TypeKey.hpp"

namespace quarry::testing_screens {
namespace {

/// The pop-up on layer 2 over a level, with every screen request, layer clearing and level signal recorded in order.
class NextMinePopUpTest : public HudFixture {
protected:
    // The listeners are attached after the base set-up and before any pop-up opens, so the journal
    // also catches what opening itself sends.
    void SetUp() override {
        HudFixture::SetUp();
        const auto screens = Get<ScreenSignals>();
        const auto level = Get<LevelSignals>();
        links.push_back(screens->ClearLayerPanel.AddListener(
            [this](int layer) { journal.push_back("clear " + std::to_string(layer)); }));
        links.push_back(screens->OpenPanel.AddListener([this](const OpenNormalPanelArgs& args) {
            journal.push_back("open " + args.PanelKey.value_or("?") + " " + std::to_string(args.LayerIndex));
            // Kept so that a test can check that the chest screen is handed the very same reward
            // object.
            openedParam = args.PanelParam;
        }));
        links.push_back(level->Stop.AddListener([this] { journal.push_back("stop"); }));
        links.push_back(level->Completed.AddListener([this] { journal.push_back("completed"); }));
        links.push_back(level->LevelCompleteClaimButtonClicked.AddListener([this] { journal.push_back("claim"); }));
    }

    // Left to each test, because without this mapping a claim has no chest screen to wait for and
    // takes another path.
    void MapChestScreen() const {
        Get<IScreenModel>()->AddMapping(toolkit::TypeKey::Of<ChestOpeningScreensView>(), "ChestOpening");
    }
    // A null chest is allowed and gives a pop-up without a reward; its claim then just closes it.
    std::shared_ptr<NextMinePopUpScreensView> Open(std::shared_ptr<MiningCompleteChestReward> chest) {
        auto record = std::make_shared<PanelVO>();
        record->SetLayerIndex(2);
        record->SetParams(toolkit::Value(std::move(chest)));
        return OpenShipped<NextMinePopUpScreensView>("NextMinePopUp", record);
    }
    void CloseChestScreen() const { Get<ScreenSignals>()->OnPanelClosed.Dispatch("ChestOpening", 2); }

    std::shared_ptr<MiningCompleteChestReward> reward = std::make_shared<MiningCompleteChestReward>();
    std::vector<std::string> journal;
    toolkit::Value openedParam;
    // Declared after the journal and the parameter that the listeners write to, so the connections
    // are destroyed first.
    std::vector<toolkit::ScopedConnection> links;
};

TEST_F(NextMinePopUpTest, AClaimOpensTheChestCompletesTheLevelAndSignalsOnceTheChestCloses) {
    MapChestScreen();
    auto popUp = Open(reward);
    popUp->ClaimButton()->Click();
    EXPECT_EQ(journal, (std::vector<std::string>{"clear 2", "open ChestOpening 2", "stop", "completed"}));
    EXPECT_EQ(openedParam.As<std::shared_ptr<MiningCompleteChestReward>>(), reward);
    // Drops the test's own reference and lets two frames pass, so the pending claim signal cannot
    // depend on the test holding the pop-up.
    popUp.reset();
    RunFrame();
    RunFrame();
    journal.clear();
    Get<ScreenSignals>()->OnPanelClosed.Dispatch("Settings", 9);
    EXPECT_TRUE(journal.empty()) << "only the chest screen ends the wait";
    CloseChestScreen();
    // The second report must add nothing: the wait ends with the first one.
    CloseChestScreen();
    EXPECT_EQ(journal, (std::vector<std::string>{"claim"}));
}

TEST_F(NextMinePopUpTest, PressesThatOnlyCloseThePopUp) {
    struct Case {
        const char* name;
        bool hasReward;
        bool claim;
    };
    const Case cases[] = {
        {"a claim without a chest", false, true},
        {"the close button", true, false},
    };
    MapChestScreen();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        auto popUp = Open(c.hasReward ? reward : nullptr);
        (c.claim ? popUp->ClaimButton() : popUp->CloseButton())->Click();
        // Both buttons are pressed again after the first press has closed the pop-up; a second
        // "clear 2" in the journal would show that one still reacts.
        popUp->ClaimButton()->Click();
        popUp->CloseButton()->Click();
        EXPECT_EQ(journal, (std::vector<std::string>{"clear 2"})) << "a closed pop-up takes no second press";
        // No wait was started in these rows, so a closing chest screen must not bring a claim
        // signal.
        CloseChestScreen();
        EXPECT_EQ(journal.size(), 1u);
    }
}

TEST_F(NextMinePopUpTest, WithoutAChestScreenToWaitForTheClaimFollowsAtOnce) {
    auto popUp = Open(reward);
    log.Clear();
    popUp->ClaimButton()->Click();
    EXPECT_EQ(journal, (std::vector<std::string>{"clear 2", "stop", "completed", "claim"}));
    EXPECT_TRUE(log.Contains("no chest screen to wait for"));
}

TEST_F(NextMinePopUpTest, OpeningOverTheTutorialClearsTheTutorialLayerOnly) {
    static_cast<void>(Open(reward));
    EXPECT_TRUE(journal.empty()) << "no tutorial screen is open";
    // The view loaded below is the Settings screen; the key and layer in this record are what mark
    // it as the tutorial. Adding it to the current panels makes it findable when the pop-up opens
    // again.
    auto tutorialRecord = std::make_shared<PanelVO>();
    tutorialRecord->SetKey("Tutorial");
    tutorialRecord->SetLayerIndex(10);
    const auto tutorial = OpenShipped<SettingsScreensView>("Settings", tutorialRecord);
    Get<IScreenModel>()->CurrentPanels().push_back(tutorial);
    static_cast<void>(Open(reward));
    EXPECT_EQ(journal, (std::vector<std::string>{"clear 10"}));
}

}  // namespace
}  // namespace quarry::testing_screens
