#pragma once

#include <string>
#include <utility>

#include "engine/math/Color.hpp"
#include "engine/math/Vector2.hpp"
#include "engine/render/SpriteFacing.hpp"
#include "engine/scene/Component.hpp"

namespace engine {

class TemplateFields;

/// An image drawn at its object through the display's main camera, tinted by its colour: the shipped picture
/// Resources/Sprites/<name>.png, or a placeholder when it is missing. The image is centred on the object, standing
/// facing the camera or lying on the ground (see `SpriteFacing`); its size is in the object's own units, so the
/// object's scale multiplies it. Nothing is drawn while the component is disabled or its object inactive.
class SpriteRenderer final : public Component {
public:
    [[nodiscard]] const std::string& GetSprite() const { return sprite; }
    void SetSprite(std::string name) { sprite = std::move(name); }
    /// Width and height.
    [[nodiscard]] Vector2 Size() const { return size; }
    /// Each axis at least 0.
    void SetSize(Vector2 newSize);
    [[nodiscard]] Color GetColor() const { return color; }
    void SetColor(Color newColor) { color = newColor; }
    [[nodiscard]] SpriteFacing Facing() const { return facing; }
    void SetFacing(SpriteFacing newFacing) { facing = newFacing; }

    /// Fields "sprite", "size" ([width, height]), "color" ([r, g, b, a]) and "facing" ("Camera" or "Ground").
    void ReadFields(const TemplateFields& fields);

private:
    std::string sprite;
    Vector2 size{1.0f, 1.0f};
    Color color = Color::White();
    SpriteFacing facing = SpriteFacing::Camera;
};

}  // namespace engine
