#include <gtest/gtest.h>

#include "screens/common/CanvasBlockerScreensView.hpp"
#include "screens/support/HudFixture.hpp"

namespace quarry::testing_screens {
namespace {

class ScreenTemplatesTest : public HudFixture {};

TEST_F(ScreenTemplatesTest, ShippedScreensLoadWithEveryFieldBound) {
    static_cast<void>(OpenShipped<TopBarScreensView>("Topbar"));
    static_cast<void>(OpenShipped<MenubarScreensView>("Menubar"));
    static_cast<void>(OpenShipped<NextMinePopUpScreensView>("NextMinePopUp"));
    static_cast<void>(OpenShipped<SettingsScreensView>("Settings"));
    const auto blocker = OpenShipped<CanvasBlockerScreensView>("CanvasBlocker");
    ASSERT_TRUE(blocker->CanvasGroup());
    EXPECT_TRUE(blocker->CanvasGroup()->BlocksRaycasts());
    EXPECT_EQ(ErrorLines("Template"), 0u);
}

}  // namespace
}  // namespace quarry::testing_screens
