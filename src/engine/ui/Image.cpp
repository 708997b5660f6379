/*
 * Holds the range rule for the fill amount and fills an image from template fields, the shared
 * graphic fields first and then its own.
 */
#include "engine/ui/Image.hpp"

#include <algorithm>
#include <array>

#include "engine/resources/TemplateFields.hpp"

namespace engine {

namespace {

using FillChoice = TemplateFields::Choice<ImageFillMethod>;
// Pairs the spelling used in templates with each value; renaming an enumerator leaves templates
// readable, while changing a string here does not.
constexpr std::array kFillMethodNames{FillChoice{"Horizontal", ImageFillMethod::Horizontal},
                                      FillChoice{"Vertical", ImageFillMethod::Vertical},
                                      FillChoice{"Radial", ImageFillMethod::Radial}};
using TypeChoice = TemplateFields::Choice<ImageType>;
constexpr std::array kTypeNames{TypeChoice{"Simple", ImageType::Simple}, TypeChoice{"Sliced", ImageType::Sliced}};

}  // namespace

void Image::SetFillAmount(float amount) {
    fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

void Image::ReadFields(const TemplateFields& fields) {
    ReadGraphicFields(fields);
    sprite = fields.ReadString("sprite", sprite);
    // Goes through the setter so that a template obeys the same range: 1.5 is stored as 1.
    SetFillAmount(fields.ReadFloat("fillAmount", fillAmount));
    fillMethod = fields.ReadChoice("fillMethod", kFillMethodNames, fillMethod);
    type = fields.ReadChoice("type", kTypeNames, type);
}

}  // namespace engine
