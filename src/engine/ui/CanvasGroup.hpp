#pragma once

#include "engine/scene/Component.hpp"

namespace engine {

class TemplateFields;

/// Settings for a whole user-interface subtree: its opacity, whether its controls take input, and whether the
/// group catches pointer rays itself.
class CanvasGroup final : public Component {
public:
    /// From 0 to 1; multiplies the opacity of every graphic below.
    [[nodiscard]] float Alpha() const { return alpha; }
    /// Clamped to [0, 1].
    void SetAlpha(float newAlpha);
    /// False makes every button below refuse clicks and show its disabled tint.
    [[nodiscard]] bool IsInteractable() const { return isInteractable; }
    void SetInteractable(bool interactable);
    /// True (the default) makes the group a control over its object's whole rectangle, drawn where its object
    /// is: the pointer there is over a control even where nothing is drawn, and presses go no further (a
    /// screen blocker). The graphics below catch rays by their own flags either way.
    /// Warning: a group that only fades a full-screen object sets this false, or it hides the world from the
    /// pointer.
    [[nodiscard]] bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { blocksRaycasts = blocks; }

    /// Fields "alpha", "interactable", "blocksRaycasts".
    void ReadFields(const TemplateFields& fields);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void RefreshButtonsBelow() const;

    float alpha = 1.0f;
    bool isInteractable = true;
    bool blocksRaycasts = true;
};

}  // namespace engine
