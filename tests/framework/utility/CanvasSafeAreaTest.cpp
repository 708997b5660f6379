/*
 * Fits the SafeArea child of canvases to the usable part of a fake phone screen and counts
 * reported screen changes. The tests alter the fake screen's public fields and run a frame; the
 * scene's group then notices the difference, refits its canvases and signals a turn or a new size.
 * Canvases are built from a template, so the component registry must be filled before the first
 * one is made.
 */
#include "framework/utility/CanvasSafeArea.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "engine/loop/Engine.hpp"
#include "engine/resources/ComponentRegistry.hpp"
#include "engine/resources/Template.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "framework/context/FrameworkComponents.hpp"
#include "framework/utility/CanvasSafeAreaGroup.hpp"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

/// A phone screen of 1000 x 2000 pixels whose notch and home bar the test moves.
class PhoneScreen final : public quarry::IScreenSafeArea {
public:
    [[nodiscard]] quarry::ScreenOrientation Orientation() const override { return orientation; }
    [[nodiscard]] int Width() const override { return width; }
    [[nodiscard]] int Height() const override { return height; }
    [[nodiscard]] engine::Rect SafeArea() const override { return safeArea; }
    [[nodiscard]] bool IsMobile() const override { return isMobile; }

    quarry::ScreenOrientation orientation = quarry::ScreenOrientation::Portrait;
    int width = 1000;
    int height = 2000;
    // The two pairs are the lower and upper corners, not a position and a size: 100 pixels are
    // kept free at one end and 2000 - 1900 = 100 at the other.
    engine::Rect safeArea{{0, 100}, {1000, 1900}};
    bool isMobile = true;
};

class CanvasSafeAreaTest : public testing::Test {
protected:
    CanvasSafeAreaTest() {
        engine.GetDisplay().SetPixelSize(1000, 2000);
        registry.RegisterEngineComponents();
        quarry::FrameworkComponents::Register(registry);
        group = quarry::CanvasSafeAreaGroup::Of(engine.GetScene());
        // The fake screen is set before any canvas exists, so the first fit already uses its
        // numbers. The counter is connected after that and sees only later changes.
        group->SetScreen(screen);
        static_cast<void>(group->OnResolutionOrOrientationChanged().Connect([this] { ++changes; }));
    }

    std::shared_ptr<engine::GameObject> MakeCanvas() {
        const auto hud = engine::Template::Parse(R"({"name": "Hud",
            "components": [{"type": "Canvas"}, {"type": "CanvasSafeArea"}],
            "children": [{"name": "SafeArea", "rectTransform": {}}]})",
                                                 "hud");
        // Each call parses and instantiates anew, so two canvases share no objects, only the
        // scene's group.
        return hud->Instantiate(nullptr, registry);
    }
    static engine::RectTransform& SafeAreaOf(const engine::GameObject& canvas) {
        // Neither lookup is checked, so the canvas must have a child of exactly this name with a
        // RectTransform, as the template above gives it.
        return *canvas.FindChild("SafeArea")->GetComponent<engine::RectTransform>();
    }

    engine::Engine engine;
    engine::ComponentRegistry registry;
    std::shared_ptr<PhoneScreen> screen = std::make_shared<PhoneScreen>();
    std::shared_ptr<quarry::CanvasSafeAreaGroup> group;
    int changes = 0;
};

TEST_F(CanvasSafeAreaTest, TheSafeAreaChildSpansTheSafePartOfTheScreen) {
    const auto hud = MakeCanvas();

    // Anchors are fractions of the screen: 100 / 2000 = 0.05 and 1900 / 2000 = 0.95 in height,
    // while the full width gives 0 and 1.
    EXPECT_EQ(SafeAreaOf(*hud).AnchorMin(), (engine::Vector2{0.0f, 0.05f}));
    EXPECT_EQ(SafeAreaOf(*hud).AnchorMax(), (engine::Vector2{1.0f, 0.95f}));
}

TEST_F(CanvasSafeAreaTest, AChangedSafeAreaIsFittedAgainOnEveryCanvas) {
    const auto hud = MakeCanvas();
    const auto menu = MakeCanvas();

    screen->safeArea = {{50, 0}, {950, 2000}};
    engine.RunFrame(kFrame);

    for (const auto& canvas : {hud, menu}) {
        EXPECT_EQ(SafeAreaOf(*canvas).AnchorMin(), (engine::Vector2{0.05f, 0.0f}));
        EXPECT_EQ(SafeAreaOf(*canvas).AnchorMax(), (engine::Vector2{0.95f, 1.0f}));
    }
    // A moved safe area under the same size and orientation is refitted silently; the signal is
    // kept for turns and new sizes.
    EXPECT_EQ(changes, 0);
}

TEST_F(CanvasSafeAreaTest, ATurnOrANewSizeIsReportedOnce) {
    const auto hud = MakeCanvas();

    screen->orientation = quarry::ScreenOrientation::LandscapeLeft;
    screen->width = 2000;
    screen->height = 1000;
    engine.RunFrame(kFrame);
    // The second frame changes nothing on the screen. It would raise the count to 2 if the first
    // had reported the turn but not stored the new width and height.
    engine.RunFrame(kFrame);
    EXPECT_EQ(changes, 1) << "the turn records the new size too";

    screen->isMobile = false;
    screen->orientation = quarry::ScreenOrientation::Portrait;
    engine.RunFrame(kFrame);
    EXPECT_EQ(changes, 1) << "a desktop window does not turn";

    // Size still counts on a desktop: 2000 to 1280 is reported although the orientation change
    // before it was ignored.
    screen->width = 1280;
    engine.RunFrame(kFrame);
    EXPECT_EQ(changes, 2);
}

TEST_F(CanvasSafeAreaTest, ADestroyedCanvasLeavesTheGroup) {
    const auto hud = MakeCanvas();
    ASSERT_EQ(group->Helpers().size(), 1u);

    // The test still holds the canvas pointer, so leaving the group must follow from the
    // destruction and not from the last reference going away.
    engine.GetScene().Destroy(*hud);
    engine.RunFrame(kFrame);

    EXPECT_TRUE(group->Helpers().empty());
}

}  // namespace
