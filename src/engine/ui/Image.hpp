#pragma once

#include <string>
#include <utility>

#include "engine/math/Vector2.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/ImageFillMethod.hpp"
#include "engine/ui/ImageType.hpp"

namespace engine {

/// A sprite drawn in its rect, tinted by its colour; a fill amount below 1 shows only that part of it.
class Image final : public Graphic {
public:
    Image() : Graphic(Color::White()) {}

    /// The sprite's name (its picture is Resources/Sprites/<name>.png); empty draws a plain rectangle of the colour.
    [[nodiscard]] const std::string& GetSprite() const { return sprite; }
    void SetSprite(std::string name) { sprite = std::move(name); }
    [[nodiscard]] float FillAmount() const { return fillAmount; }
    /// Clamped to [0, 1].
    void SetFillAmount(float amount);
    [[nodiscard]] ImageFillMethod FillMethod() const { return fillMethod; }
    void SetFillMethod(ImageFillMethod method) { fillMethod = method; }
    /// The offset of the main texture ("_MainTex") in texture units: the sprite is drawn shifted by it and wraps
    /// round, so a changing offset scrolls it (radial fills ignore it).
    [[nodiscard]] Vector2 MainTextureOffset() const { return mainTextureOffset; }
    void SetMainTextureOffset(Vector2 offset) { mainTextureOffset = offset; }
    [[nodiscard]] ImageType GetType() const { return type; }
    void SetType(ImageType newType) { type = newType; }

    /// Fields "color", "raycastTarget", "sprite", "fillAmount", "fillMethod" ("Horizontal", "Vertical" or
    /// "Radial"), "type" ("Simple" or "Sliced").
    void ReadFields(const TemplateFields& fields);

private:
    std::string sprite;
    float fillAmount = 1.0f;
    ImageFillMethod fillMethod = ImageFillMethod::Horizontal;
    Vector2 mainTextureOffset;
    ImageType type = ImageType::Simple;
};

}  // namespace engine
