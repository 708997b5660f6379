#pragma once

#include "engine/scene/Component.hpp"

namespace engine {

class TemplateFields;

/// Settings for a whole user-interface subtree: its opacity, whether its controls take input, and whether it
/// catches pointer rays.
class CanvasGroup final : public Component {
public:
    /// From 0 to 1; multiplies the opacity of every graphic below.
    [[nodiscard]] float Alpha() const { return alpha; }
    /// Clamped to [0, 1].
    void SetAlpha(float newAlpha);
    /// False makes every button below refuse clicks.
    [[nodiscard]] bool IsInteractable() const { return isInteractable; }
    void SetInteractable(bool interactable) { isInteractable = interactable; }
    [[nodiscard]] bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { blocksRaycasts = blocks; }

    /// Fields "alpha", "interactable", "blocksRaycasts".
    void ReadFields(const TemplateFields& fields);

private:
    float alpha = 1.0f;
    bool isInteractable = true;
    bool blocksRaycasts = true;
};

}  // namespace engine
