/*
 * Builds game objects from JSON templates and checks that the render and UI components take their
 * settings from it. Each test parses a text, instantiates it and reads the components back, and
 * the captured log tells whether a value was refused. A bad value does not stop the object from
 * being built: the component falls back and the rest is still read.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/log/CaptureLogSink.hpp"
#include "engine/loop/Engine.hpp"
#include "engine/render/ShapeRenderer.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/resources/Template.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace {

class RenderTemplateTest : public testing::Test {
protected:
    std::shared_ptr<engine::GameObject> Instantiate(const std::string& json) {
        // Text that does not parse gives a null object, which is why the tests assert on the
        // pointer before they use it.
        const auto parsed = engine::Template::Parse(json, "Views/Station");
        return parsed ? parsed->Instantiate() : nullptr;
    }

    engine::Engine engine;
    // Created after the engine, so lines written while the engine is being built are not counted
    // by the tests.
    engine::CaptureLogSink log;
};

TEST_F(RenderTemplateTest, ShapesAndSpritesAreWrittenAsJson) {
    const auto station = Instantiate(R"({"name": "Station", "components": [
      {"type": "ShapeRenderer", "shape": "Cylinder", "size": [2, 0.5, 2], "color": [0.5, 0.4, 0.3, 1]},
      {"type": "SpriteRenderer", "sprite": "Icons/Gold", "size": [0.5, 0.25], "facing": "Ground"},
      {"type": "Image", "fillAmount": 0.3, "fillMethod": "Radial"},
      {"type": "Text", "text": "x", "alignment": "LowerRight", "wrap": false}]})");

    ASSERT_NE(station, nullptr);
    // Every name in the template is a valid one, so reading it must not produce a single line.
    EXPECT_TRUE(log.Entries().empty());
    const auto shape = station->GetComponent<engine::ShapeRenderer>();
    EXPECT_EQ(shape->Kind(), engine::ShapeKind::Cylinder);
    EXPECT_EQ(shape->Size(), (engine::Vector3{2.0f, 0.5f, 2.0f}));
    EXPECT_EQ(shape->GetColor(), (engine::Color{0.5f, 0.4f, 0.3f, 1.0f}));
    const auto sprite = station->GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(sprite->GetSprite(), "Icons/Gold");
    EXPECT_EQ(sprite->Size(), (engine::Vector2{0.5f, 0.25f}));
    EXPECT_EQ(sprite->Facing(), engine::SpriteFacing::Ground);
    EXPECT_EQ(station->GetComponent<engine::Image>()->FillMethod(), engine::ImageFillMethod::Radial);
    const auto text = station->GetComponent<engine::Text>();
    EXPECT_EQ(text->Alignment(), engine::TextAlignment::LowerRight);
    EXPECT_FALSE(text->IsWrapping());
}

TEST_F(RenderTemplateTest, AnUnknownNameKeepsTheDefaultWithOneLineListingTheNames) {
    const auto station = Instantiate(R"({"name": "Station", "components": [
      {"type": "ShapeRenderer", "shape": "Cone", "size": [1, -2, 1]},
      {"type": "SpriteRenderer", "facing": 1}]})");

    ASSERT_NE(station, nullptr);
    EXPECT_EQ(station->GetComponent<engine::ShapeRenderer>()->Kind(), engine::ShapeKind::Box);
    // The negative side becomes 0 and the other two sides stay as written.
    EXPECT_EQ(station->GetComponent<engine::ShapeRenderer>()->Size(), (engine::Vector3{1.0f, 0.0f, 1.0f}));
    // The template gives the number 1 here instead of a name. It is not taken as an index into the
    // facings, so the default stays.
    EXPECT_EQ(station->GetComponent<engine::SpriteRenderer>()->Facing(), engine::SpriteFacing::Camera);
    // One line for the shape and one for the facing. The corrected size adds none.
    ASSERT_EQ(log.Entries().size(), 2u);
    EXPECT_TRUE(log.Contains(R"("shape" of ShapeRenderer is not "Box", "Cylinder", "Sphere" or "Quad")"));
    EXPECT_TRUE(log.Contains(R"("facing" of SpriteRenderer is not "Camera" or "Ground")"));
}

}  // namespace
