/*
 * Passes the level to the label component resolved in `ReadFields`. A derived element's own
 * `ReadFields` has to call this one, or its level is never shown.
 */
#include "world/info/EntityInfoUIBase.hpp"

#include "engine/resources/TemplateFields.hpp"

namespace quarry {

void EntityInfoUIBase::SetLevel(std::int32_t level) {
    if (_entityInfoLevelUIComponent) {
        _entityInfoLevelUIComponent->SetLevel(level);
    }
}

void EntityInfoUIBase::ReadFields(const engine::TemplateFields& fields) {
    fields.ReadComponentReference<EntityInfoLevelUIComponent>(
        "_entityInfoLevelUIComponent", [this](const auto& level) { _entityInfoLevelUIComponent = level; });
}

}  // namespace quarry
