/*
 * Holds the level label and the return step shared by entity panels, whose own cleanup enters
 * through the virtual Clear.
 */
#include "world/panels/EntityInfoUIView.hpp"

#include "engine/resources/TemplateFields.hpp"

namespace quarry {

void EntityInfoUIView::SetLevel(std::int32_t level) {
    if (_entityInfoLevelUIComponent) {
        _entityInfoLevelUIComponent->SetLevel(level);
    }
}

void EntityInfoUIView::ReturnToPool() {
    // A derived panel unhooks its buttons here, while its mediator is still registered.
    Clear();
    RemoveRegistration();
}

void EntityInfoUIView::ReadFields(const engine::TemplateFields& fields) {
    MVCView::ReadFields(fields);
    fields.ReadComponentReference<EntityInfoLevelUIComponent>(
        "_entityInfoLevelUIComponent", [this](const auto& level) { _entityInfoLevelUIComponent = level; });
}

}  // namespace quarry
