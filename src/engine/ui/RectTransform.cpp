#include "engine/ui/RectTransform.hpp"

#include "engine/resources/TemplateFields.hpp"

namespace engine {

void RectTransform::ReadFields(const TemplateFields& fields) {
    anchorMin = fields.ReadVector2("anchorMin", anchorMin);
    anchorMax = fields.ReadVector2("anchorMax", anchorMax);
    pivot = fields.ReadVector2("pivot", pivot);
    anchoredPosition = fields.ReadVector2("anchoredPosition", anchoredPosition);
    size = fields.ReadVector2("size", size);
}

}  // namespace engine
