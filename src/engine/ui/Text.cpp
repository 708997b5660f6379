/*
 * Fills a text from template fields, the shared graphic fields first and then the wording, size,
 * alignment and wrapping, each read being handed the present value.
 */
#include "engine/ui/Text.hpp"

#include <array>

#include "engine/resources/TemplateFields.hpp"

namespace engine {

namespace {

using AlignmentChoice = TemplateFields::Choice<TextAlignment>;
// The strings are what a template may write for an alignment; each carries its own value, so the
// order of the entries need not follow the enumeration.
constexpr std::array kAlignmentNames{AlignmentChoice{"UpperLeft", TextAlignment::UpperLeft},
                                     AlignmentChoice{"UpperCenter", TextAlignment::UpperCenter},
                                     AlignmentChoice{"UpperRight", TextAlignment::UpperRight},
                                     AlignmentChoice{"MiddleLeft", TextAlignment::MiddleLeft},
                                     AlignmentChoice{"MiddleCenter", TextAlignment::MiddleCenter},
                                     AlignmentChoice{"MiddleRight", TextAlignment::MiddleRight},
                                     AlignmentChoice{"LowerLeft", TextAlignment::LowerLeft},
                                     AlignmentChoice{"LowerCenter", TextAlignment::LowerCenter},
                                     AlignmentChoice{"LowerRight", TextAlignment::LowerRight}};

}  // namespace

void Text::ReadFields(const TemplateFields& fields) {
    // Colour and the raycast flag are private to the base class, so they can only be read through
    // it.
    ReadGraphicFields(fields);
    text = fields.ReadString("text", text);
    fontSize = fields.ReadInt("fontSize", fontSize);
    alignment = fields.ReadChoice("alignment", kAlignmentNames, alignment);
    isWrapping = fields.ReadBool("wrap", isWrapping);
}

}  // namespace engine
