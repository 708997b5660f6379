/*
 * Presses the settings toggles and the close button on the shipped screen, and checks the toggle
 * sprites and the order of the closing signals.
 */
#include <gtest/gtest.h>

#include "screens/settings/OpenSettingsScreenCommand.hpp"
#include "screens/support/HudFixture.hpp"

namespace quarry::testing_screens {
namespace {

class SettingsScreensTest : public HudFixture {
protected:
    // Builds a new view with its own record on each call, so whatever a second view shows of
    // earlier presses must have been kept outside the first.
    std::shared_ptr<SettingsScreensView> Open() {
        auto record = std::make_shared<PanelVO>();
        record->SetLayerIndex(OpenSettingsScreenCommand::kSettingsLayer);
        return OpenShipped<SettingsScreensView>("Settings", record);
    }
    // A toggle counts as on when its image carries the view's on sprite; any other sprite reads as
    // off.
    [[nodiscard]] static bool IsOn(const SettingsScreensView& view, const engine::Image& image) {
        return image.GetSprite() == view.OnSprite();
    }
};

TEST_F(SettingsScreensTest, TogglesFlipOnEachPressAndStayFlippedOverAReopen) {
    auto first = Open();
    EXPECT_TRUE(IsOn(*first, *first->MusicImage()));
    EXPECT_TRUE(IsOn(*first, *first->SoundImage()));
    first->OnClick_MusicToggle();
    EXPECT_FALSE(IsOn(*first, *first->MusicImage()));
    // Two presses bring sound back to on while music stays off, so the reopened screen must
    // restore two different states.
    first->OnClick_SoundToggle();
    first->OnClick_SoundToggle();
    EXPECT_TRUE(IsOn(*first, *first->SoundImage()));
    auto second = Open();
    EXPECT_FALSE(IsOn(*second, *second->MusicImage()));
    EXPECT_TRUE(IsOn(*second, *second->SoundImage()));
}

TEST_F(SettingsScreensTest, CloseClearsItsLayerBeforeTellingTheUI) {
    auto view = Open();
    std::vector<std::string> journal;
    const toolkit::ScopedConnection cleared = Get<ScreenSignals>()->ClearLayerPanel.AddListener(
        [&journal](int layer) { journal.push_back("clear " + std::to_string(layer)); });
    const toolkit::ScopedConnection closed =
        Get<UISignals>()->CloseSettingsScreen.AddListener([&journal] { journal.push_back("closed"); });
    view->OnClick_CloseSettings();
    // The 9 comes from the layer in the record that Open() filled.
    EXPECT_EQ(journal, (std::vector<std::string>{"clear 9", "closed"}));
}

}  // namespace
}  // namespace quarry::testing_screens
