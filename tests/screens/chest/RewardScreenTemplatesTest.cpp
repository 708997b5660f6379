/*
 * Opens the three reward screens from their shipped templates in one headless game, then checks
 * that no template error was logged and that the named buttons can be found by path.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Button.hpp"
#include "screens/chest/RewardScreensFixture.hpp"
#include "screens/chest/RewardedCardInfoUIElement.hpp"

namespace quarry::testing_screens {
namespace {

class RewardScreenTemplatesTest : public RewardScreensFixture {};

TEST_F(RewardScreenTemplatesTest, ShippedRewardScreensLoadWithEveryFieldBoundAndTheirNamedControls) {
    auto reward = std::make_shared<MiningCompleteChestReward>();
    // The only reward set, which is why one summary item is expected below.
    reward->elixirReward = 3;
    const auto chest = OpenOnLayer<ChestOpeningScreensView>("ChestOpening", 2, reward);
    chest->ShowAllRewards();
    const auto cards = OpenOnLayer<CardManagerScreensView>("CardManager", 2, std::make_shared<CardContainerType>());
    const auto wheel = OpenOnLayer<SpinWheelScreensView>("SpinWheel", 5);

    // Read after all three screens have opened, so one count covers them all.
    EXPECT_EQ(ErrorLines("Template"), 0u);
    EXPECT_EQ(chest->SummaryItems().size(), 1u) << "the summary item template";
    EXPECT_EQ(cards->CardSlots().size(), 4u);
    EXPECT_EQ(wheel->GiftItems().size(), 8u);
    // The raw pointers stay valid because chest, cards and wheel own the screens until the test
    // ends.
    const std::vector<std::pair<const engine::Component*, std::string>> controls{
        {cards.get(), "Panel/EquipButton"},   {cards.get(), "Panel/CancelButton"},
        {chest.get(), "ChestClaimButton"},    {wheel.get(), "Controls/FreeSpinButton"},
        {wheel.get(), "Controls/SpinButton"}, {wheel.get(), "BackButton"}};
    for (const auto& [screen, path] : controls) {
        SCOPED_TRACE(path);
        const engine::GameObject* control = screen->GetGameObject().FindChild(path);
        // Must stop the test here, as the next line dereferences the control; the trace names the
        // path.
        ASSERT_NE(control, nullptr);
        EXPECT_NE(control->GetComponent<engine::Button>(), nullptr);
    }
}

}  // namespace
}  // namespace quarry::testing_screens
