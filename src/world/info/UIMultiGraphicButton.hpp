#pragma once

#include <memory>

#include "engine/scene/Component.hpp"
#include "engine/ui/Button.hpp"

namespace quarry {

/// A button whose every graphic takes its state tints at once: the engine's `Button` on the same object, which on
/// each change of state cross-fades every graphic on its object and below to the state's tint over its fade
/// duration, in unscaled time and alpha included (at once for an instant change).
/// The template gives the object a `Button` with its tints and fade next to this component.
class UIMultiGraphicButton final : public engine::Component {
public:
    /// The button of this object; nothing, after one error line, on an object without one.
    [[nodiscard]] std::shared_ptr<engine::Button> Button() const;

protected:
    void Awake() override;
};

}  // namespace quarry
