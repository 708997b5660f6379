#include "engine/ui/Image.hpp"

#include <algorithm>

#include "engine/resources/TemplateFields.hpp"

namespace engine {

void Image::SetFillAmount(float amount) {
    fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

void Image::ReadFields(const TemplateFields& fields) {
    ReadGraphicFields(fields);
    sprite = fields.ReadString("sprite", sprite);
    SetFillAmount(fields.ReadFloat("fillAmount", fillAmount));
}

}  // namespace engine
