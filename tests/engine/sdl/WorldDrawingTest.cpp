/*
 * Draws small three-dimensional scenes and checks single pixels at the places where the camera
 * projects chosen world points. Because ScreenPointOf asks the same camera that the scene is drawn
 * with, the tests hold no fixed pixel positions and compare drawing with projection. A test places
 * a camera and objects, calls Draw, and then reads hues with At. Where cases follow one another,
 * the objects of the last one are destroyed and swept first.
 */
#include <gtest/gtest.h>

#include <array>
#include <string_view>

#include "engine/animation/ParticleEffect.hpp"
#include "engine/camera/Camera.hpp"
#include "engine/debug/DebugShapes.hpp"
#include "engine/log/CaptureLogSink.hpp"
#include "engine/render/ShapeRenderer.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/sdl/DrawingFixture.hpp"

namespace {

using testing_support::HueOf;
using testing_support::IsBackground;
using testing_support::kBlue;
using testing_support::kGreen;
using testing_support::kRed;

class WorldDrawingTest : public testing_support::DrawingFixture {
protected:
    // Drops the depth that the camera returns as z, since At needs just the place in the picture.
    [[nodiscard]] engine::Vector2 ScreenPointOf(const engine::Camera& camera, engine::Vector3 world) const {
        const engine::Vector3 screen = camera.WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }
};

struct CameraCase {
    std::string_view name;
    engine::Vector3 position;
    engine::Vector3 degrees;
    engine::Vector3 box;
};

TEST_F(WorldDrawingTest, ABoxAppearsWhereTheCameraProjectsItsCentre) {
    // The last case moves camera and box by the same 100 units, so its view equals the tilted one
    // and shows errors that grow with the distance from the origin.
    constexpr std::array kCases{
        CameraCase{"straight down", {0, 10, 0}, {90, 0, 0}, {0, 0, 0}},
        CameraCase{"tilted", {0, 10, -10}, {45, 0, 0}, {0, 0, 0}},
        CameraCase{"tilted and turned, box off the origin", {3, 8, -6}, {50, 30, 0}, {5, 0, 0}},
        CameraCase{"panned far away", {100, 10, -10}, {45, 0, 0}, {100, 0, 0}},
    };
    for (const CameraCase& c : kCases) {
        SCOPED_TRACE(c.name);
        // This removes the camera as well, so each round adds its own, and the reference to it
        // must not be kept beyond the round.
        engine.GetScene().DestroyAll();
        engine.GetScene().SweepDestroyed();
        const engine::Camera& camera = AddCamera(c.position, c.degrees);
        AddShape(engine::ShapeKind::Box, c.box, kRed);
        Draw();
        EXPECT_EQ(HueOf(At(ScreenPointOf(camera, c.box))), 'r');
        // One and a half units along the camera's own right axis, so the point lies sideways in
        // the picture however the camera is turned. The box's corners are at most about 0.87 from
        // its centre, half the diagonal of a unit cube, so the point is clear of it.
        const engine::Vector3 beside = c.box + camera.GetTransform().Rotation().Rotate({1.5f, 0.0f, 0.0f});
        EXPECT_TRUE(IsBackground(At(ScreenPointOf(camera, beside))));
    }
}

TEST_F(WorldDrawingTest, TheNearerOfTwoBoxesOnOneLineOfSightHidesTheOther) {
    // Both orders of creation are tried, so a renderer that simply paints later objects on top
    // fails one of them.
    for (const bool isNearerMadeFirst : {true, false}) {
        SCOPED_TRACE(isNearerMadeFirst ? "nearer made first" : "nearer made last");
        engine.GetScene().DestroyAll();
        engine.GetScene().SweepDestroyed();
        const engine::Camera& camera = AddTiltedCamera();
        // Three units along the camera's forward axis, so this box is deeper in the view. The two
        // unit boxes cannot touch, as their corners reach at most 0.87 from each centre.
        const engine::Vector3 behind = camera.GetTransform().Rotation().Rotate({0.0f, 0.0f, 3.0f});
        if (isNearerMadeFirst) {
            AddShape(engine::ShapeKind::Box, {0, 0, 0}, kGreen);
            AddShape(engine::ShapeKind::Box, behind, kRed);
        } else {
            AddShape(engine::ShapeKind::Box, behind, kRed);
            AddShape(engine::ShapeKind::Box, {0, 0, 0}, kGreen);
        }
        Draw();
        EXPECT_EQ(HueOf(At(ScreenPointOf(camera, {0, 0, 0}))), 'g');
    }
}

TEST_F(WorldDrawingTest, WhatIsSwitchedOffOrBehindTheCameraIsNotDrawn) {
    struct Case {
        std::string_view name;
        // A plain function pointer is enough because the lambdas capture nothing, and it allows
        // the table to be constexpr.
        void (*switchOff)(engine::GameObject& box, engine::GameObject& parent);
    };
    constexpr std::array kCases{
        Case{"inactive object", [](engine::GameObject& box, engine::GameObject&) { box.SetActive(false); }},
        Case{"inactive parent", [](engine::GameObject&, engine::GameObject& parent) { parent.SetActive(false); }},
        Case{"disabled renderer",
             [](engine::GameObject& box, engine::GameObject&) {
                 box.GetComponent<engine::ShapeRenderer>()->SetEnabled(false);
             }},
        Case{"behind the camera",
             [](engine::GameObject& box, engine::GameObject&) {
                 // The box stays active and its renderer enabled, so just its place keeps it out
                 // of the picture.
                 box.GetTransform().SetLocalPosition({0.0f, 20.0f, -20.0f});
             }},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        engine.GetScene().DestroyAll();
        engine.GetScene().SweepDestroyed();
        const engine::Camera& camera = AddTiltedCamera();
        const auto parent = engine.GetScene().CreateGameObject("Mine");
        // The box is made a child of `parent`, so switching off the parent has to reach it through
        // the hierarchy.
        const auto box = AddShape(engine::ShapeKind::Box, {0, 0, 0}, kRed, parent.get());
        c.switchOff(*box, *parent);
        Draw();
        EXPECT_TRUE(IsBackground(At(ScreenPointOf(camera, {0, 0, 0}))));
    }
}

TEST_F(WorldDrawingTest, EachShapeFillsItsOutlineAndTheLightShadesABoxFacesApart) {
    const engine::Camera& camera = AddTiltedCamera();
    for (const engine::ShapeKind kind :
         {engine::ShapeKind::Box, engine::ShapeKind::Cylinder, engine::ShapeKind::Sphere, engine::ShapeKind::Quad}) {
        SCOPED_TRACE(static_cast<int>(kind));
        const auto shape = AddShape(kind, {0, 0, 0}, kRed);
        Draw();
        EXPECT_EQ(HueOf(At(ScreenPointOf(camera, {0, 0, 0}))), 'r');
        EXPECT_TRUE(IsBackground(At(ScreenPointOf(camera, {1.2f, 0.0f, 0.0f}))));
        // Removes just the shape, because the camera made before the loop serves all four kinds
        // and the shading check after it.
        engine.GetScene().Destroy(*shape);
        engine.GetScene().SweepDestroyed();
    }
    AddShape(engine::ShapeKind::Box, {0, 0, 0}, engine::Color::White());
    Draw();
    // The first point lies on the top face, at height 0.5, and the second on the face towards the
    // camera, at z = -0.5. On a white box their red values differ by the light alone, and the
    // margin of 0.1 keeps rounding from passing as shading.
    const engine::Color top = At(ScreenPointOf(camera, {0.0f, 0.5f, 0.1f}));
    const engine::Color front = At(ScreenPointOf(camera, {0.0f, -0.1f, -0.5f}));
    EXPECT_GT(top.r, front.r + 0.1f) << "the top faces the light more than the front";
}

TEST_F(WorldDrawingTest, ASpriteShowsItsPictureStandingOrLying) {
    WriteSprite("Nugget", {0, 0, 255, 255});
    const engine::Camera& camera = AddTiltedCamera();
    // Both ways of facing must cover the object's own position and leave a point 1.2 units to the
    // side free.
    for (const engine::SpriteFacing facing : {engine::SpriteFacing::Camera, engine::SpriteFacing::Ground}) {
        SCOPED_TRACE(static_cast<int>(facing));
        const auto object = engine.GetScene().CreateGameObject("Nugget");
        const auto sprite = object->AddComponent<engine::SpriteRenderer>();
        sprite->SetSprite("Nugget");
        sprite->SetFacing(facing);
        Draw();
        EXPECT_EQ(HueOf(At(ScreenPointOf(camera, {0, 0, 0}))), 'b');
        EXPECT_TRUE(IsBackground(At(ScreenPointOf(camera, {1.2f, 0.0f, 0.0f}))));
        engine.GetScene().Destroy(*object);
        engine.GetScene().SweepDestroyed();
    }
}

TEST_F(WorldDrawingTest, AMissingPictureDrawsAPlaceholderAndIsReportedOnce) {
    // Has to exist before the first Draw, so that the warning about the picture is caught.
    const engine::CaptureLogSink log;
    const engine::Camera& camera = AddTiltedCamera();
    const auto object = engine.GetScene().CreateGameObject("Lost");
    // The larger scale makes the placeholder span the whole row sampled below, from x = -1 to x =
    // 1.
    object->GetTransform().SetLocalScale({3.0f, 3.0f, 3.0f});
    object->AddComponent<engine::SpriteRenderer>()->SetSprite("NoSuchPicture");
    Draw();
    // The second drawing meets the same missing picture again, and the count of one warning below
    // shows that it is not reported anew.
    Draw();
    int magenta = 0;
    for (float x = -1.0f; x <= 1.0f; x += 0.1f) {
        const engine::Color color = At(ScreenPointOf(camera, {x, 0.0f, 0.0f}));
        // The conditional binds more loosely than `&&`, so all three comparisons together decide
        // between 1 and 0. One magenta sample is enough, which leaves room for other colours in
        // the placeholder.
        magenta += color.r > 0.9f && color.b > 0.9f && color.g < 0.1f ? 1 : 0;
    }
    EXPECT_GT(magenta, 0);
    EXPECT_EQ(log.CountOf(engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains("Sprites/NoSuchPicture.png"));
}

TEST_F(WorldDrawingTest, AParticleEffectBurstsWhilePlayingOnly) {
    const engine::Camera& camera = AddTiltedCamera();
    const auto object = engine.GetScene().CreateGameObject("Sparks");
    object->GetTransform().SetLocalScale({4.0f, 4.0f, 4.0f});
    const auto effect = object->AddComponent<engine::ParticleEffect>();
    effect->SetLifetime(1.0f);
    // Counts the pixels that differ from the background in a square of 81 x 81 around the effect,
    // since the place of a single spark is not known beforehand.
    const auto sparksAround = [&] {
        int lit = 0;
        const engine::Vector2 centre = ScreenPointOf(camera, {0, 0, 0});
        for (float dx = -40.0f; dx <= 40.0f; dx += 1.0f) {
            for (float dy = -40.0f; dy <= 40.0f; dy += 1.0f) {
                lit += IsBackground(At(centre.x + dx, centre.y + dy)) ? 0 : 1;
            }
        }
        return lit;
    };
    Draw();
    EXPECT_EQ(sparksAround(), 0) << "not played yet";
    effect->Play();
    // Frames move the effect's time on: after 0.5 seconds it is within its lifetime of 1.0, and
    // after another 0.6 the total of 1.1 is past it.
    engine.RunFrame(0.5f);
    Draw();
    EXPECT_GT(sparksAround(), 0);
    engine.RunFrame(0.6f);
    Draw();
    EXPECT_EQ(sparksAround(), 0) << "its lifetime is over";
}

TEST_F(WorldDrawingTest, DebugBoxesShowOverTheWorldOnlyWhileTheOverlayIsOn) {
    const engine::Camera& camera = AddCamera({0.0f, 10.0f, 0.0f}, {90.0f, 0.0f, 0.0f});
    engine::DebugShapes& shapes = engine.GetDebugShapes();
    const engine::Vector3 solid{-2.0f, 0.0f, 0.0f};
    const engine::Vector3 wire{2.0f, 0.0f, 0.0f};
    AddShape(engine::ShapeKind::Box, solid, kRed);
    // This box has the place and size of the red one, so the hue at that point tells whether the
    // overlay is painted over the world. Both debug boxes are requested once, while the overlay is
    // off, and must still be there when it is switched on after the first Draw.
    shapes.DrawSolidBox(solid, {1.0f, 1.0f, 1.0f}, kGreen);
    shapes.DrawWireBox(wire, {2.0f, 1.0f, 2.0f}, kBlue);

    Draw();
    EXPECT_EQ(HueOf(At(ScreenPointOf(camera, solid))), 'r') << "the overlay is off by default";

    shapes.SetEnabled(true);
    Draw();
    EXPECT_EQ(HueOf(At(ScreenPointOf(camera, solid))), 'g') << "drawn over the world's box";
    EXPECT_TRUE(IsBackground(At(ScreenPointOf(camera, wire)))) << "a wire box is hollow";
    // The box is 2 wide, so its side lies 1 from the centre, at x = 3, where a line must show.
    EXPECT_EQ(HueOf(At(ScreenPointOf(camera, wire + engine::Vector3{1.0f, 0.0f, 0.0f}))), 'b');
}

}  // namespace
