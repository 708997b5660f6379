/*
 * Forwards progress, time and visibility to the progression component; without one these calls do
 * nothing and the element can still show its level. The canvas sets text and bar before `Show`,
 * and runs `Clear` on taking an element from the free list.
 */
#include "world/info/AssigneeEntityInfoUI.hpp"

#include "engine/resources/TemplateFields.hpp"

namespace quarry {

void AssigneeEntityInfoUI::SetProgressFillAmount(float progress) {
    if (_progressionUIComponent) {
        _progressionUIComponent->SetProgressFillAmount(progress);
    }
}

void AssigneeEntityInfoUI::SetProgressText(float seconds) {
    if (_progressionUIComponent) {
        _progressionUIComponent->SetProgressText(seconds);
    }
}

void AssigneeEntityInfoUI::Show() {
    if (_progressionUIComponent) {
        _progressionUIComponent->Show();
    }
}

void AssigneeEntityInfoUI::Clear() {
    if (_progressionUIComponent) {
        _progressionUIComponent->Hide();
    }
}

void AssigneeEntityInfoUI::ReadFields(const engine::TemplateFields& fields) {
    // Reads the level label's reference; without it the canvas rejects the element template.
    EntityInfoUIBase::ReadFields(fields);
    fields.ReadComponentReference<EntityInfoProgressionUIComponent>(
        "_progressionUIComponent", [this](const auto& progression) { _progressionUIComponent = progression; });
}

}  // namespace quarry
