/*
 * Checks that each run of the screen button command leaves lasting listeners on the screen
 * signals, and that these report the level id stored when they were added. OpenAndClose plays one
 * panel's life through the shared signals, and the recorded events are compared in order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "analytics/AnalyticsFixture.hpp"
#include "framework/screen/PanelVO.hpp"

namespace quarry {
namespace {

using engine::AnalyticsParameters;

class ScreenButtonsAnalyticsTest : public testing_analytics::AnalyticsFixture {
protected:
    // The same key goes out with both signals, so the events from opening and closing carry equal
    // parameters.
    void OpenAndClose(const std::string& key) {
        auto panel = std::make_shared<PanelVO>();
        panel->SetKey(key);
        screenSignals->AfterRetrievedPanel.Dispatch(panel, std::make_shared<PanelTemplate>(nullptr));
        screenSignals->OnPanelClosed.Dispatch(key, 3);
    }

    static AnalyticsParameters Button(std::int32_t levelId, const std::string& key) {
        return AnalyticsParameters()
            .Set("level_id", levelId)
            .Set("event_id", -1)
            .Set("button", key)
            .Set("action", "open");
    }
};

TEST_F(ScreenButtonsAnalyticsTest, EachRunAddsListenersForTheRestOfTheRunUnderTheIndexItStored) {
    model->SetGameLevelIndex(1);
    signals->ScreenButtonClicked.Dispatch();
    model->SetGameLevelIndex(6);
    signals->ScreenButtonClicked.Dispatch();
    model->SetGameLevelIndex(9);
    EXPECT_TRUE(TakeSent().empty());

    // The commands that added the listeners are gone by now.
    OpenAndClose("SettingsScreen");

    std::vector<AnalyticsParameters> sentParameters;
    for (const engine::AnalyticsEvent& event : TakeSent()) {
        EXPECT_EQ(event.name, "screen_buttons");
        sentParameters.push_back(event.parameters);
    }
    // The indices 1 and 6 give ids 2 and 7; the later index 9 appears nowhere. Each of the two
    // signals reaches both runs' listeners, oldest first, hence 2, 7, 2, 7.
    EXPECT_EQ(sentParameters,
              (std::vector<AnalyticsParameters>{Button(2, "SettingsScreen"), Button(7, "SettingsScreen"),
                                                Button(2, "SettingsScreen"), Button(7, "SettingsScreen")}));
}

}  // namespace
}  // namespace quarry
