/*
 * Switches a chest's two effect objects on and off when its animation sends a named event.
 */
#include "screens/chest/ChestVFXAnimationEventEmitter.hpp"

#include "engine/resources/TemplateFields.hpp"
#include "engine/scene/GameObject.hpp"

namespace quarry {
namespace {

// Lets either effect be absent: a null object is skipped and the other is still switched.
void Show(engine::GameObject* object, bool visible) {
    if (object) {
        object->SetActive(visible);
    }
}

}  // namespace

void ChestVFXAnimationEventEmitter::PlayClickVFX() {
    Show(_vfxClickObject, true);
    Show(_vfxOpenedObject, true);
}

void ChestVFXAnimationEventEmitter::PlayOpeningVFX() {
    Show(_vfxOpenedObject, true);
    Show(_vfxClickObject, false);
}

// Names must match exactly, including case; other messages are ignored, so the animation can send
// events meant for other receivers.
void ChestVFXAnimationEventEmitter::OnMessage(std::string_view name) {
    if (name == "PlayClickVFX") {
        PlayClickVFX();
    } else if (name == "PlayOpeningVFX") {
        PlayOpeningVFX();
    }
}

void ChestVFXAnimationEventEmitter::ReadFields(const engine::TemplateFields& fields) {
    fields.ReadReference("_vfxClickObject", [this](engine::GameObject& object) { _vfxClickObject = &object; });
    fields.ReadReference("_vfxOpenedObject", [this](engine::GameObject& object) { _vfxOpenedObject = &object; });
}

}  // namespace quarry
