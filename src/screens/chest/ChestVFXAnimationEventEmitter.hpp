#pragma once

#include <string_view>

#include "engine/scene/Component.hpp"
#include "engine/scene/IMessageReceiver.hpp"

namespace engine {
class GameObject;
class TemplateFields;
}  // namespace engine

namespace quarry {

/// Shows a chest's effects on its animation events "PlayClickVFX" and "PlayOpeningVFX".
class ChestVFXAnimationEventEmitter final : public engine::Component, public engine::IMessageReceiver {
public:
    /// Shows the click effect and the opened effect.
    void PlayClickVFX();
    /// Shows the opened effect and hides the click effect.
    void PlayOpeningVFX();
    void OnMessage(std::string_view name) override;

    [[nodiscard]] engine::GameObject* ClickObject() const { return _vfxClickObject; }
    [[nodiscard]] engine::GameObject* OpenedObject() const { return _vfxOpenedObject; }

    /// Reads "_vfxClickObject" and "_vfxOpenedObject" (paths).
    void ReadFields(const engine::TemplateFields& fields);

private:
    // Observed: both effects live under the chest's own object.
    engine::GameObject* _vfxClickObject = nullptr;
    engine::GameObject* _vfxOpenedObject = nullptr;
};

}  // namespace quarry
