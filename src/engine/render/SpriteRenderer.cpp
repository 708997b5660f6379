/*
 * Fills a sprite's image name, size, tint and facing from template fields and keeps its size from
 * going negative.
 */
#include "engine/render/SpriteRenderer.hpp"

#include <algorithm>
#include <array>

#include "engine/resources/TemplateFields.hpp"

namespace engine {

namespace {

using FacingChoice = TemplateFields::Choice<SpriteFacing>;
// The spellings a template's "facing" field is matched against; a new SpriteFacing needs its entry
// here.
constexpr std::array kFacingNames{FacingChoice{"Camera", SpriteFacing::Camera},
                                  FacingChoice{"Ground", SpriteFacing::Ground}};

}  // namespace

// Clamps each axis by itself, so {-2, 3} is stored as {0, 3}.
void SpriteRenderer::SetSize(Vector2 newSize) {
    size = {std::max(newSize.x, 0.0f), std::max(newSize.y, 0.0f)};
}

void SpriteRenderer::ReadFields(const TemplateFields& fields) {
    sprite = fields.ReadString("sprite", sprite);
    // SetSize applies the same clamp to template values.
    SetSize(fields.ReadVector2("size", size));
    color = fields.ReadColor("color", color);
    facing = fields.ReadChoice("facing", kFacingNames, facing);
}

}  // namespace engine
