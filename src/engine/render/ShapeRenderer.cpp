/*
 * Fills a shape's form, size and colour from template fields and keeps its size from going
 * negative.
 */
#include "engine/render/ShapeRenderer.hpp"

#include <algorithm>
#include <array>

#include "engine/resources/TemplateFields.hpp"

namespace engine {

namespace {

using ShapeChoice = TemplateFields::Choice<ShapeKind>;
// The spellings a template's "shape" field is matched against; a new ShapeKind needs its entry
// here.
constexpr std::array kShapeNames{ShapeChoice{"Box", ShapeKind::Box}, ShapeChoice{"Cylinder", ShapeKind::Cylinder},
                                 ShapeChoice{"Sphere", ShapeKind::Sphere}, ShapeChoice{"Quad", ShapeKind::Quad}};

}  // namespace

void ShapeRenderer::SetSize(Vector3 newSize) {
    // Each axis is clamped by itself: {2, -1, 3} is stored as {2, 0, 3}.
    size = {std::max(newSize.x, 0.0f), std::max(newSize.y, 0.0f), std::max(newSize.z, 0.0f)};
}

void ShapeRenderer::ReadFields(const TemplateFields& fields) {
    kind = fields.ReadChoice("shape", kShapeNames, kind);
    // Goes through SetSize so that a template's size is clamped too.
    SetSize(fields.ReadVector3("size", size));
    color = fields.ReadColor("color", color);
}

}  // namespace engine
