/*
 * Checks which control the raycaster reports at a screen point, over a scene that the fixture's
 * constructor builds anew for each case. The parameterised suite lets a case change that scene
 * through its arrange function, then compares the name of the control hit with the expected one.
 * Two further tests cover how canvases stack, side by side and nested. The tests run no frames
 * between a change and the query, so a change has to count at once.
 */
#include "engine/ui/UiRaycaster.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/loop/Engine.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "support/UiBuilder.hpp"

namespace {

using engine::Vector2;

/// Two screen layers of one canvas, in screen pixels:
///   Layer0: Panel (image, 100..500 square) with Button (image and button, 150..350 x 150..250, its Caption text
///           without the raycast flag on top) and LevelLabel (text without the raycast flag, 150..450 x 400..450);
///           Title (text without the raycast flag, on no panel, 600..900 x 1000..1100)
///   Layer1: Blocker (a canvas group over the whole screen, not blocking until a case says so) with Badge (image,
///           700..800 square)
class UiRaycasterTest : public testing::Test {
public:
    UiRaycasterTest() {
        auto& layer0 = *ui.Add("Layer0", {{0, 0}, {1080, 1920}});
        auto& panel = *ui.Add<engine::Image>(layer0, "Panel", {{100, 100}, {500, 500}});
        // Bounds are relative to the parent. Panel starts at 100, so 50..250 across becomes
        // 150..350 on the screen.
        auto& button = *ui.Add<engine::Image, engine::Button>(panel, "Button", {{50, 50}, {250, 150}});
        // Caption covers the whole 200 x 100 button, so the cases that expect Button also show
        // that a text without the flag lets the ray through to what lies under it.
        ui.Add<engine::Text>(button, "Caption", {{0, 0}, {200, 100}})
            ->GetComponent<engine::Text>()
            ->SetRaycastTarget(false);
        ui.Add<engine::Text>(panel, "LevelLabel", {{50, 300}, {350, 350}})
            ->GetComponent<engine::Text>()
            ->SetRaycastTarget(false);
        ui.Add<engine::Text>(layer0, "Title", {{600, 1000}, {900, 1100}})
            ->GetComponent<engine::Text>()
            ->SetRaycastTarget(false);
        auto& layer1 = *ui.Add("Layer1", {{0, 0}, {1080, 1920}});
        auto& blocker = *ui.Add<engine::CanvasGroup>(layer1, "Blocker", {{0, 0}, {1080, 1920}});
        // A blocking group over the whole screen would hide Layer0 from the ray, and the Layer0
        // cases would answer Blocker.
        blocker.GetComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
        ui.Add<engine::Image>(blocker, "Badge", {{700, 700}, {800, 800}});
    }

    // The path starts below the canvas and must name an existing object, since the result is
    // dereferenced directly.
    engine::GameObject& Find(const std::string& path) { return *ui.canvas->FindChild(path); }

    // A null control becomes an empty string, which is how a case expects that nothing is hit.
    std::string HitAt(Vector2 point) {
        engine::GameObject* control = raycaster.FindControlAt(point);
        return control ? control->GetName() : "";
    }

    // Declared first because the builder and the raycaster are made from it: members are built in
    // this order and destroyed in reverse.
    engine::Engine engine;
    testing_support::UiBuilder ui{engine};
    engine::UiRaycaster raycaster{engine.GetDisplay()};
};

struct HitCase {
    // Becomes part of the test's name, so it must be unique in the suite and use letters, digits
    // and underscores.
    const char* name;
    // Takes the base fixture, whose members are public, so free functions and lambdas can change
    // the scene.
    std::function<void(UiRaycasterTest&)> arrange;
    Vector2 point;
    const char* expected;
};

// Adds the parameter to the plain fixture by a second base, so the TEST_F cases can use the same
// scene without one.
class UiRaycasterHitTest : public UiRaycasterTest, public testing::WithParamInterface<HitCase> {};

TEST_P(UiRaycasterHitTest, FindsTheTopmostControlThatCatchesRays) {
    GetParam().arrange(*this);
    EXPECT_EQ(HitAt(GetParam().point), GetParam().expected);
}

void Nothing(UiRaycasterTest&) {}

void BlockWithLayer1(UiRaycasterTest& t) {
    t.Find("Layer1/Blocker").GetComponent<engine::CanvasGroup>()->SetBlocksRaycasts(true);
}

// The point (200, 200) lies inside Button, Panel and Blocker at once, so many cases share it and
// differ in what they arrange. The point (350, 250) is Button's far corner and still hits, so the
// bounds include their maximum.
INSTANTIATE_TEST_SUITE_P(
    Cases, UiRaycasterHitTest,
    testing::Values(
        HitCase{"button_over_its_panel", Nothing, {200, 200}, "Button"},
        HitCase{"panel_beside_the_button", Nothing, {120, 120}, "Panel"},
        HitCase{"label_without_raycast_flag_over_a_panel", Nothing, {300, 420}, "Panel"},
        HitCase{"label_without_raycast_flag_alone", Nothing, {700, 1050}, ""},
        HitCase{"label_with_raycast_flag",
                [](UiRaycasterTest& t) { t.Find("Layer0/Title").GetComponent<engine::Text>()->SetRaycastTarget(true); },
                {700, 1050},
                "Title"},
        HitCase{"edge_of_the_button", Nothing, {350, 250}, "Button"}, HitCase{"empty_screen", Nothing, {900, 1800}, ""},
        HitCase{"canvas_group_that_does_not_block", Nothing, {200, 200}, "Button"},
        HitCase{"image_below_a_group_that_does_not_block", Nothing, {750, 750}, "Badge"},
        HitCase{"canvas_group_that_blocks_an_empty_place", BlockWithLayer1, {900, 1800}, "Blocker"},
        HitCase{"canvas_group_that_blocks_a_lower_layer", BlockWithLayer1, {200, 200}, "Blocker"},
        HitCase{"image_above_a_blocking_group", BlockWithLayer1, {750, 750}, "Badge"},
        HitCase{"hidden_layer",
                [](UiRaycasterTest& t) {
                    // Blocking is switched on first, so that Button as the answer proves the
                    // inactive layer is skipped, and not just that its group lets rays through.
                    BlockWithLayer1(t);
                    t.Find("Layer1").SetActive(false);
                },
                {200, 200},
                "Button"},
        HitCase{
            "disabled_image",
            [](UiRaycasterTest& t) { t.Find("Layer0/Panel/Button").GetComponent<engine::Image>()->SetEnabled(false); },
            {200, 200},
            "Panel"},
        HitCase{"destroyed_graphic",
                [](UiRaycasterTest& t) {
                    // Destroys the image alone. The object and its Button component stay, yet
                    // without a graphic the ray falls through to Panel.
                    t.engine.GetScene().Destroy(*t.Find("Layer0/Panel/Button").GetComponent<engine::Image>());
                },
                {200, 200},
                "Panel"},
        HitCase{"destroyed_object",
                [](UiRaycasterTest& t) { t.engine.GetScene().Destroy(t.Find("Layer0/Panel")); },
                {200, 200},
                ""},
        HitCase{"scaled_to_nothing",
                [](UiRaycasterTest& t) {
                    // The zero scale also collapses the children, so neither Panel nor Button is
                    // hit.
                    t.Find("Layer0/Panel").GetTransform().SetLocalScale({0, 0, 1});
                },
                {200, 200},
                ""}),
    [](const testing::TestParamInfo<HitCase>& info) { return std::string(info.param.name); });

TEST_F(UiRaycasterTest, CanvasesStackBySortOrderThenByHierarchyOrder) {
    // Built second and covering the whole screen, so Cover is hit wherever this canvas is on top.
    testing_support::UiBuilder later(engine, "Later");
    later.Add<engine::Image>("Cover", {{0, 0}, {1080, 1920}});
    EXPECT_EQ(HitAt({200, 200}), "Cover");

    later.canvas->GetComponent<engine::Canvas>()->SetSortOrder(-1);
    EXPECT_EQ(HitAt({200, 200}), "Button");

    // Detaching Later before the first canvas puts the first canvas last in the hierarchy. With
    // the sort order back at 0 that position decides, and Button wins where Cover won at the
    // start.
    later.canvas->SetParent(nullptr);
    ui.canvas->SetParent(nullptr);
    later.canvas->GetComponent<engine::Canvas>()->SetSortOrder(0);
    EXPECT_EQ(HitAt({200, 200}), "Button");
}

TEST_F(UiRaycasterTest, ACanvasInsideAnotherIsPartOfItsDrawOrder) {
    auto& nested = *ui.Add<engine::Canvas>(Find("Layer0"), "Nested", {{0, 0}, {1080, 1920}});
    // A high order that must have no effect across layers: Badge in Layer1 still covers Inner at
    // (750, 750). At (200, 200) Inner wins over Button because Nested comes after Panel within
    // Layer0.
    nested.GetComponent<engine::Canvas>()->SetSortOrder(100);
    ui.Add<engine::Image>(nested, "Inner", {{0, 0}, {1080, 1920}});
    EXPECT_EQ(HitAt({750, 750}), "Badge");
    EXPECT_EQ(HitAt({200, 200}), "Inner");
}

}  // namespace
