#include "engine/ui/Graphic.hpp"

#include "engine/resources/TemplateFields.hpp"

namespace engine {

void Graphic::ReadGraphicFields(const TemplateFields& fields) {
    color = fields.ReadColor("color", color);
    isRaycastTarget = fields.ReadBool("raycastTarget", isRaycastTarget);
}

}  // namespace engine
