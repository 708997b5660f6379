/*
 * Loads a tool's type from its template fields, offering the type already set as ReadInt's second
 * argument.
 */
#include "gameplay/characters/StationCharacterTool.hpp"

#include "engine/resources/TemplateFields.hpp"

namespace quarry {

void StationCharacterTool::ReadFields(const engine::TemplateFields& fields) {
    toolType = static_cast<ToolType>(fields.ReadInt("toolType", static_cast<int>(toolType)));
}

}  // namespace quarry
