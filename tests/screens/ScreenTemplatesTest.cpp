/*
 * Loads the shipped screen templates one after another and checks that none of them logs a
 * template error, then measures the scrolling of the splash background. Most screens are merely
 * opened; the splash and the canvas blocker also have some of their bound parts looked at.
 */
#include <gtest/gtest.h>

#include "screens/common/CanvasBlockerScreensView.hpp"
#include "screens/common/UIOffsetter.hpp"
#include "screens/popups/CardPopupScreensView.hpp"
#include "screens/popups/CardUnlockScreensView.hpp"
#include "screens/popups/CardUpgradePopupScreensView.hpp"
#include "screens/popups/CardUpgradeSpawnScreensView.hpp"
#include "screens/popups/ChestPopupScreensView.hpp"
#include "screens/popups/WorkerDeliveryScreensView.hpp"
#include "screens/support/HudFixture.hpp"

namespace quarry::testing_screens {
namespace {

class ScreenTemplatesTest : public HudFixture {};

TEST_F(ScreenTemplatesTest, ShippedScreensLoadWithEveryFieldBound) {
    static_cast<void>(OpenShipped<TopBarScreensView>("Topbar"));
    static_cast<void>(OpenShipped<MenubarScreensView>("Menubar"));
    static_cast<void>(OpenShipped<NextMinePopUpScreensView>("NextMinePopUp"));
    static_cast<void>(OpenShipped<SettingsScreensView>("Settings"));
    const auto splash = OpenShipped<SplashScreensView>("Splash");
    EXPECT_TRUE(splash->MessageText() && splash->ProgressionImage() && splash->LoadingParent());
    static_cast<void>(OpenShipped<CardPopupScreensView>("CardPopup"));
    static_cast<void>(OpenShipped<CardUnlockScreensView>("CardUnlock"));
    static_cast<void>(OpenShipped<CardUpgradePopupScreensView>("CardUpgradePopup"));
    static_cast<void>(OpenShipped<CardUpgradeSpawnScreensView>("CardUpgradeSpawn"));
    static_cast<void>(OpenShipped<ChestPopupScreensView>("ChestPopup"));
    static_cast<void>(OpenShipped<WorkerDeliveryScreensView>("WorkerDelivery"));
    const auto blocker = OpenShipped<CanvasBlockerScreensView>("CanvasBlocker");
    ASSERT_TRUE(blocker->CanvasGroup());
    EXPECT_TRUE(blocker->CanvasGroup()->BlocksRaycasts());
    // One count at the end covers all the loads above, so the log must not be cleared in between.
    EXPECT_EQ(ErrorLines("Template"), 0u);
}

TEST_F(ScreenTemplatesTest, TheSplashBackgroundScrollsBySpeedTimesFrameTime) {
    const auto splash = OpenShipped<SplashScreensView>("Splash");
    const auto offsetter = splash->GetGameObject().FindChild("Background")->GetComponent<UIOffsetter>();
    ASSERT_TRUE(offsetter && offsetter->Image());
    // With a speed of zero the background would stand still and the final check would still hold,
    // so a positive speed is required first.
    ASSERT_GT(offsetter->speed, 0.0f);
    // The non-zero x shows that scrolling leaves it alone, while y starts from a known 0.
    offsetter->Image()->SetMainTextureOffset({0.5f, 0.0f});
    for (int frame = 0; frame < 3; ++frame) {
        RunFrame();
    }
    const engine::Vector2 offset = offsetter->Image()->MainTextureOffset();
    EXPECT_FLOAT_EQ(offset.x, 0.5f);
    // Each frame takes kFrame times speed off y, so three frames give three such steps downwards;
    // the tolerance absorbs the rounding of repeated additions.
    EXPECT_NEAR(offset.y, -3.0f * testing_gameplay::kFrame * offsetter->speed, 1e-6f);
}

}  // namespace
}  // namespace quarry::testing_screens
