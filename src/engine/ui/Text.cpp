#include "engine/ui/Text.hpp"

#include "engine/resources/TemplateFields.hpp"

namespace engine {

void Text::ReadFields(const TemplateFields& fields) {
    ReadGraphicFields(fields);
    text = fields.ReadString("text", text);
    fontSize = fields.ReadInt("fontSize", fontSize);
}

}  // namespace engine
