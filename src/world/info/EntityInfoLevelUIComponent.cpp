/*
 * Writes an entity's level into the text that `ReadFields` resolves; while that reference is
 * unset, `SetLevel` does nothing.
 */
#include "world/info/EntityInfoLevelUIComponent.hpp"

#include <string>

#include "engine/resources/TemplateFields.hpp"

namespace quarry {

void EntityInfoLevelUIComponent::SetLevel(std::int32_t level) {
    if (_txtLevel) {
        _txtLevel->SetText(std::to_string(level));
    }
}

void EntityInfoLevelUIComponent::ReadFields(const engine::TemplateFields& fields) {
    fields.ReadComponentReference<engine::Text>("_txtLevel", [this](const auto& text) { _txtLevel = text; });
}

}  // namespace quarry
