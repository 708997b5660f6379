/*
 * Changes the alpha of an image and of a text and checks that the colour channels keep the values
 * they were given.
 */
#include "model/utils/UIUtils.hpp"

#include <gtest/gtest.h>

#include "engine/loop/Engine.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

TEST(UIUtilsTest, SetAlphaKeepsTheColourOfImagesAndTexts) {
    engine::Engine engine;
    auto object = engine.GetScene().CreateGameObject("hud");
    auto image = object->AddComponent<engine::Image>();
    auto text = object->AddComponent<engine::Text>();
    image->SetColor({0.25f, 0.5f, 0.75f, 1.0f});
    text->SetColor({1.0f, 0.0f, 0.5f, 0.2f});

    // Both target alphas differ from the starting ones, 1.0 to 0.4 and 0.2 to 1.0, so a call
    // without effect would fail.
    quarry::UIUtils::SetAlpha(*image, 0.4f);
    quarry::UIUtils::SetAlpha(*text, 1.0f);

    const engine::Color imageColor = image->GetColor();
    EXPECT_FLOAT_EQ(imageColor.r, 0.25f);
    EXPECT_FLOAT_EQ(imageColor.g, 0.5f);
    EXPECT_FLOAT_EQ(imageColor.b, 0.75f);
    EXPECT_FLOAT_EQ(imageColor.a, 0.4f);
    EXPECT_FLOAT_EQ(text->GetColor().r, 1.0f);
    EXPECT_FLOAT_EQ(text->GetColor().a, 1.0f);
}
