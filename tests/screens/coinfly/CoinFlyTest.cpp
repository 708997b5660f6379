/*
 * Follows bursts of currency icons from their start point to the top bar and back into the pool,
 * counting frames to check the timing. Bursts start either from a resource signal with a world
 * position, which goes through a command and the camera, or from SendGold, which gives a screen
 * point directly. The tests step the game by hand and watch icon positions, the scale of the
 * icon's holder and the completion signal. Several also take a screen away in mid-flight and check
 * that no icon is lost.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string_view>

#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "screens/coinfly/CoinFlyFixture.hpp"

namespace quarry::testing_screens {
namespace {

using Item = CollectCoinAnimationScreensView::Item;

// In pixels; x is the middle of the fixture's 540-pixel-wide display.
constexpr engine::Vector3 kStartPoint{270.0f, 300.0f, 0.0f};
constexpr float kFrame = testing_gameplay::kFrame;

class CoinFlyTest : public CoinFlyFixture {
protected:
    void SendGold() { Get<UISignals>()->StartAddSoftCurrencyAnimation.Dispatch(kStartPoint, GoldIcon()); }
    [[nodiscard]] std::shared_ptr<engine::RectTransform> GoldIcon() const { return topBar->GetSoftCurrencyIcon(); }
    // The swell scales the icon's parent, not the icon itself.
    [[nodiscard]] engine::Transform& GoldHolder() const {
        return GoldIcon()->GetGameObject().GetParent()->GetTransform();
    }
    // A released icon is inactive and sits under an object named "Shared". The destruction mark is
    // checked too, because an icon about to be destroyed could otherwise pass as pooled.
    [[nodiscard]] static bool IsBackInPool(const Item& icon) {
        const engine::GameObject& object = icon->GetGameObject();
        return !object.IsActiveSelf() && !object.IsMarkedForDestruction() && object.GetParent() != nullptr &&
               object.GetParent()->GetName() == "Shared";
    }
};

// Holds member pointers instead of objects, so one constant table serves every test: the signal
// and the icon getter are resolved against the current test's ResourceSignals and top bar.
struct CommandCase {
    std::string_view name;
    toolkit::Signal<engine::Vector3> ResourceSignals::*collected;
    std::shared_ptr<engine::RectTransform> (TopBarScreensView::*icon)() const;
    std::string_view poolKey;
};
// Each poolKey must be among the templates that the CoinFlyFixture constructor loads into the
// Shared bundle.
const CommandCase kCommands[]{
    {"gold", &ResourceSignals::CollectSoftCurrencyReward, &TopBarScreensView::GetSoftCurrencyIcon,
     "soft_currency_icon"},
    {"elixir", &ResourceSignals::CollectElixirCurrencyReward, &TopBarScreensView::GetElixirCurrencyIcon,
     "elixir_currency_icon"},
    {"diamond", &ResourceSignals::CollectDiamondCurrencyReward, &TopBarScreensView::GetDiamondCurrencyIcon,
     "diamond_currency_icon"},
};

TEST_F(CoinFlyTest, ACollectionSendsItsCurrencysIconsFromTheCamerasPixelToItsTopBarIcon) {
    constexpr engine::Vector3 kWorld{1.0f, 2.0f, 0.0f};
    for (const CommandCase& c : kCommands) {
        SCOPED_TRACE(c.name);
        (Get<ResourceSignals>().get()->*c.collected).Dispatch(kWorld);

        const auto icons = IconsOut();
        ASSERT_EQ(icons.size(), static_cast<std::size_t>(kIconAmount));
        // Compared before any frame has run, while the icons still lie at their start.
        const engine::Vector3 pixel = camera->WorldToScreenPoint(kWorld);
        for (const Item& icon : icons) {
            EXPECT_EQ(icon->PoolKey(), c.poolKey);
            const engine::ScreenQuad corners = icon->iconRectTransform->ScreenCorners();
            EXPECT_TRUE(corners.Contains({pixel.x, pixel.y}));
        }
        // The last icon leaves after 49 * 0.025 = 1.225 s, spreads for 0.25 s and flies for 0.8 s,
        // arriving at 2.275 s. The remaining 0.325 s lets the swell settle at 1, and the next
        // currency starts with no icon out.
        RunFor(2.6f);
        EXPECT_TRUE(IconsOut().empty());
        EXPECT_FLOAT_EQ((topBar.get()->*c.icon)()->GetGameObject().GetParent()->GetTransform().LocalScale().x, 1.0f);
    }
    // One full burst for each row of kCommands.
    EXPECT_EQ(completed, 3 * kIconAmount);
}

TEST_F(CoinFlyTest, ACollectionWithNoTopBarOrNoCameraWarnsOnceAndTakesNoIcon) {
    struct Case {
        std::string_view name;
        bool hasTopBar;
        bool hasCamera;
    };
    for (const Case& c : {Case{"no top bar", false, true}, Case{"no camera", true, false}}) {
        SCOPED_TRACE(c.name);
        auto& panels = Get<IScreenModel>()->CurrentPanels();
        if (!c.hasTopBar) {
            // Only the list of open panels loses the top bar; its object stays in the scene.
            panels.erase(std::remove(panels.begin(), panels.end(), topBar), panels.end());
        }
        camera->SetEnabled(c.hasCamera);
        // Makes the warning count below belong to this case alone.
        log.Clear();

        Get<ResourceSignals>()->CollectSoftCurrencyReward.Dispatch({1.0f, 0.0f, 1.0f});

        std::size_t warnings = 0;
        for (const auto& entry : log.Entries()) {
            warnings += entry.level == engine::LogLevel::Warning &&
                                entry.sender == "StartAddSoftCurrencyAnimationFromWorldSpaceCommand"
                            ? 1
                            : 0;
        }
        EXPECT_EQ(warnings, 1u);
        EXPECT_TRUE(IconsOut().empty());
        panels.push_back(topBar);
        camera->SetEnabled(true);
    }
}

TEST_F(CoinFlyTest, ABurstSpringsOutIconByIconAndReachesTheTargetInTime) {
    SendGold();
    const auto icons = IconsOut();
    ASSERT_EQ(icons.size(), static_cast<std::size_t>(kIconAmount));
    // Each icon goes first among the children, so the first sent lies beneath all the others.
    std::vector<Item> sentOrder(icons.rbegin(), icons.rend());
    // Taken before the first frame, as the reference for the first movement.
    const engine::Vector2 startAnchored = sentOrder[0]->iconRectTransform->AnchoredPosition();
    // The scripted draws give radius sqrt(0.25) = 0.5 at a quarter turn: straight up, 250 units.
    const engine::Vector2 spreadEnd{startAnchored.x, startAnchored.y + 0.5f * 500.0f};
    for (const Item& icon : sentOrder) {
        EXPECT_FLOAT_EQ(icon->GetTransform().LocalScale().x, 0.75f);
        EXPECT_FLOAT_EQ(icon->GetTransform().LocalScale().z, 0.75f);
        EXPECT_NEAR(icon->GetTransform().Position().x, kStartPoint.x, 1e-3f);
    }

    // -1 means not seen yet, so that only the first matching frame is stored.
    std::vector<int> springFrame(kIconAmount, -1);
    std::vector<int> spreadFrame(kIconAmount, -1);
    std::vector<int> arrivalFrame(kIconAmount, -1);
    int frame = 0;
    // Runs inside RunFrame and stamps the arrival with the loop's current frame, which is why
    // frame is declared outside the loop. The connection is declared after everything it captures
    // and so goes first.
    const toolkit::ScopedConnection arrivals = coinFly->OnAnimationCompletedObject.AddListener([&](const Item& icon) {
        const auto at = std::find(sentOrder.begin(), sentOrder.end(), icon) - sentOrder.begin();
        arrivalFrame[static_cast<std::size_t>(at)] = frame;
    });
    // 150 frames are 2.5 s, enough for the last arrival at 2.275 s.
    for (frame = 1; frame <= 150; ++frame) {
        RunFrame();
        for (std::size_t i = 0; i < sentOrder.size(); ++i) {
            const engine::Vector2 at = sentOrder[i]->iconRectTransform->AnchoredPosition();
            // The spread goes straight up, so a change in y is the first sign of movement.
            if (springFrame[i] < 0 && at.y != startAnchored.y) {
                springFrame[i] = frame;
            }
            if (spreadFrame[i] < 0 && std::abs(at.x - spreadEnd.x) < 1e-2f && std::abs(at.y - spreadEnd.y) < 1e-2f) {
                spreadFrame[i] = frame;
            }
        }
    }

    for (std::size_t i = 0; i < sentOrder.size(); ++i) {
        SCOPED_TRACE(i);
        // Icons leave 0.025 s apart: icon 10 springs at 0.25 s and ends its spread at 0.5 s.
        const float delay = static_cast<float>(i) * 0.025f;
        // An event shows only at a frame boundary and may be seen up to a frame off; the extra
        // hundredth absorbs float rounding.
        EXPECT_NEAR(static_cast<float>(springFrame[i]) * kFrame, delay, 1.01f * kFrame);
        EXPECT_NEAR(static_cast<float>(spreadFrame[i]) * kFrame, delay + 0.25f, 1.01f * kFrame);
        // Measured from the icon's own spread end, so its delay in the burst drops out.
        EXPECT_NEAR(static_cast<float>(arrivalFrame[i] - spreadFrame[i]) * kFrame, 0.8f, 1.01f * kFrame);
        EXPECT_TRUE(IsBackInPool(sentOrder[i]));
    }
    // 1.225 s delay + 0.25 s spread + 0.8 s flight, with two frames to spare.
    EXPECT_LE(static_cast<float>(arrivalFrame.back()) * kFrame, 2.275f + 2.0f * kFrame);
}

TEST_F(CoinFlyTest, EachArrivalRestartsTheSwellWhichNeverPassesItsPeakAndSettlesAtOne) {
    SendGold();
    int arrivedThisFrame = 0;
    const toolkit::ScopedConnection arrivals =
        coinFly->OnAnimationCompletedObject.AddListener([&](const Item&) { ++arrivedThisFrame; });
    float highest = 0.0f;
    int swells = 0;
    // 160 frames are about 2.67 s, which leaves the last swell nearly 0.4 s to settle after the
    // arrival at 2.275 s.
    for (int frame = 0; frame < 160; ++frame) {
        // Reset before the frame, because the listener counts during it.
        arrivedThisFrame = 0;
        RunFrame();
        const float scale = GoldHolder().LocalScale().x;
        highest = std::max(highest, scale);
        if (arrivedThisFrame > 0) {
            ++swells;
            // The scale is at its peak by the end of an arrival's frame, even if an earlier swell
            // was still running.
            EXPECT_FLOAT_EQ(scale, 1.2f);
        }
    }
    // Counts frames with an arrival, not icons. Arrivals are 1.5 frames apart, so they must spread
    // over many frames.
    EXPECT_GT(swells, 10);
    EXPECT_LE(highest, 1.2f);
    EXPECT_FLOAT_EQ(GoldHolder().LocalScale().x, 1.0f);
}

TEST_F(CoinFlyTest, OverlappingBurstsShareThePoolAndALaterBurstMakesNoNewIcon) {
    SendGold();
    // No icon arrives before 0.25 + 0.8 = 1.05 s, so the second burst finds none to reuse and 100
    // are out at once.
    RunFor(0.1f);
    SendGold();
    const auto out = IconsOut();
    EXPECT_EQ(out.size(), static_cast<std::size_t>(2 * kIconAmount));
    // Compares icons by pointer and keeps them alive for the checks after they have landed.
    const std::set<Item> made(out.begin(), out.end());
    RunFor(2.5f);
    EXPECT_TRUE(IconsOut().empty());
    EXPECT_EQ(completed, 2 * kIconAmount);
    EXPECT_TRUE(std::all_of(made.begin(), made.end(), [](const Item& icon) { return IsBackInPool(icon); }));

    SendGold();
    // The pool now holds 100 idle icons, so the 50 sent here must all be among them.
    for (const Item& icon : IconsOut()) {
        EXPECT_TRUE(made.count(icon));
    }
}

TEST_F(CoinFlyTest, ATopBarClosedMidFlightGetsNoSwellAndEveryIconStillComesBack) {
    SendGold();
    // Before the first arrival at 1.05 s, so all 50 icons land after the top bar has gone.
    RunFor(0.5f);
    const auto out = IconsOut();
    // Owned here so that its scale can still be read after the top bar is destroyed.
    const auto holder = engine::SharedFrom(GoldIcon()->GetGameObject().GetParent());
    auto& panels = Get<IScreenModel>()->CurrentPanels();
    panels.erase(std::remove(panels.begin(), panels.end(), topBar), panels.end());
    engine.GetScene().Destroy(topBar->GetGameObject());
    const float scaleAtClose = holder->GetTransform().LocalScale().x;

    RunFor(2.5f);

    EXPECT_EQ(completed, kIconAmount);
    EXPECT_FLOAT_EQ(holder->GetTransform().LocalScale().x, scaleAtClose);
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](const Item& icon) { return IsBackInPool(icon); }));
    // TearDown dereferences topBar, so an open one has to be in place when the test ends.
    topBar = OpenScreen<TopBarScreensView>("Topbar");
}

TEST_F(CoinFlyTest, AReopenedCoinScreenTakesBackTheIconsInFlightWithoutAnyCallback) {
    SendGold();
    // By now the first few icons have spread and are flying, others are still spreading, and those
    // from about the thirteenth on wait for their delay, so each stage is interrupted.
    RunFor(0.3f);
    const auto out = IconsOut();
    ASSERT_EQ(out.size(), static_cast<std::size_t>(kIconAmount));
    const int completedBefore = completed;

    // As a level load reopens the screen: the old one is destroyed at the frame's end, a new one opens.
    auto& panels = Get<IScreenModel>()->CurrentPanels();
    // Has to come before coinFly is reassigned, since the old view is found in the list by that
    // pointer.
    panels.erase(std::remove(panels.begin(), panels.end(), coinFly), panels.end());
    engine.GetScene().Destroy(coinFly->GetGameObject());
    // Keeps the old view alive, so its signal can still be listened to after its object is gone.
    const auto old = coinFly;
    coinFly = OpenScreen<CollectCoinAnimationScreensView>("CollectCoinAnimation");
    int oldCallbacks = 0;
    const toolkit::ScopedConnection late =
        old->OnAnimationCompletedObject.AddListener([&oldCallbacks](const Item&) { ++oldCallbacks; });
    RunFor(2.5f);

    // The fixture's counter listens only to the screen opened in SetUp, so the new screen needs
    // its own listener further down.
    EXPECT_EQ(completed, completedBefore);
    EXPECT_EQ(oldCallbacks, 0);
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](const Item& icon) { return IsBackInPool(icon); }));

    // The same icons fly again from the new screen, and arrive.
    int arrived = 0;
    const toolkit::ScopedConnection arrivals =
        coinFly->OnAnimationCompletedObject.AddListener([&arrived](const Item&) { ++arrived; });
    SendGold();
    const auto again = IconsOut();
    // all_of also passes on an empty list; the 50 arrivals counted below show that icons really
    // flew.
    EXPECT_TRUE(std::all_of(again.begin(), again.end(),
                            [&out](const Item& icon) { return std::find(out.begin(), out.end(), icon) != out.end(); }));
    RunFor(2.5f);
    EXPECT_EQ(arrived, kIconAmount);
}

// The timing tests write out these shipped values as plain numbers, so a change to the template
// must be carried over to them.
TEST_F(CoinFlyTest, ShippedIconsAndScreenBindEveryField) {
    EXPECT_EQ(coinFly->IconAmount(), 50);
    EXPECT_FLOAT_EQ(coinFly->IconScaleSize(), 0.75f);
    EXPECT_FLOAT_EQ(coinFly->MovementTime(), 0.8f);
    EXPECT_FLOAT_EQ(coinFly->SpreadTime(), 0.25f);
    EXPECT_FLOAT_EQ(coinFly->CircleMultiplier(), 500.0f);
    const auto group = coinFly->GetGameObject().GetComponent<engine::CanvasGroup>();
    ASSERT_TRUE(group);
    EXPECT_FALSE(group->BlocksRaycasts());

    for (const CommandCase& c : kCommands) {
        SCOPED_TRACE(c.poolKey);
        const auto icon =
            Get<IPoolListModel>()->GetPoolItem<RewardCurrencyAnimationPoolableItem>(c.poolKey, AssetBundleType::Shared);
        ASSERT_TRUE(icon);
        // The bound field must be the icon's own RectTransform, not one of another object.
        ASSERT_EQ(icon->iconRectTransform, icon->GetGameObject().GetComponent<engine::RectTransform>());
        EXPECT_EQ(icon->iconRectTransform->Size(), (engine::Vector2{56.0f, 56.0f}));
        const auto image = icon->GetGameObject().GetComponent<engine::Image>();
        ASSERT_TRUE(image);
        EXPECT_FALSE(image->IsRaycastTarget());
        // Hands the icon back, as GetPoolItem took it out of the pool.
        Get<IPoolListModel>()->ReleasePoolItem(icon);
    }
    // Comes last so that errors from loading the icon templates count too.
    EXPECT_FALSE(log.Contains("Template =>"));
}

}  // namespace
}  // namespace quarry::testing_screens
