#pragma once

#include <string_view>

#include "engine/scene/Object.hpp"
#include "toolkit/Signal.hpp"

namespace quarry {

/// The confirm dialog as its mediator drives it: four texts, an icon and two button events.
class IConfirmPanel : public virtual engine::Object {
public:
    // --- Texts ---
    /// Each text goes to its text component; without one it is dropped.
    virtual void SetTitle(std::string_view title) = 0;
    virtual void SetDescription(std::string_view description) = 0;
    virtual void SetConfirmButtonLabel(std::string_view label) = 0;
    virtual void SetCancelButtonLabel(std::string_view label) = 0;
    /// Shows the sprite resource "GUI/Sprites/" + name at its own size.
    virtual void SetIconName(std::string_view name) = 0;

    // --- Buttons ---
    [[nodiscard]] virtual toolkit::Signal<>& onConfirm() = 0;
    [[nodiscard]] virtual toolkit::Signal<>& onCancel() = 0;
};

}  // namespace quarry
