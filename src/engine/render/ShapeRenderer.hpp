#pragma once

#include "engine/math/Color.hpp"
#include "engine/math/Vector3.hpp"
#include "engine/render/ShapeKind.hpp"
#include "engine/scene/Component.hpp"

namespace engine {

class TemplateFields;

/// A solid shape drawn at its object through the display's main camera, in its colour, its faces shaded by one
/// fixed light so that a box reads as a box. The shape is centred on the object; its size is in the object's own
/// units, so the object's scale multiplies it (a quad takes the size's x and z). Nothing is drawn while the
/// component is disabled or its object inactive.
class ShapeRenderer final : public Component {
public:
    [[nodiscard]] ShapeKind Kind() const { return kind; }
    void SetKind(ShapeKind newKind) { kind = newKind; }
    [[nodiscard]] Vector3 Size() const { return size; }
    /// Each axis at least 0.
    void SetSize(Vector3 newSize);
    [[nodiscard]] Color GetColor() const { return color; }
    void SetColor(Color newColor) { color = newColor; }

    /// Fields "shape" ("Box", "Cylinder", "Sphere" or "Quad"), "size" ([x, y, z]) and "color" ([r, g, b, a]).
    void ReadFields(const TemplateFields& fields);

private:
    ShapeKind kind = ShapeKind::Box;
    Vector3 size{1.0f, 1.0f, 1.0f};
    Color color = Color::White();
};

}  // namespace engine
