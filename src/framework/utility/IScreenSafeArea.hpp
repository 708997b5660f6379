#pragma once

#include "engine/scene/Object.hpp"
#include "engine/ui/Rect.hpp"
#include "framework/utility/ScreenOrientation.hpp"

namespace quarry {

/// What the safe-area fitter reads of the screen: its size and the part of it that no notch or rounded corner
/// covers, in pixels from the lower left corner.
class IScreenSafeArea : public virtual engine::Object {
public:
    [[nodiscard]] virtual ScreenOrientation Orientation() const = 0;
    [[nodiscard]] virtual int Width() const = 0;
    [[nodiscard]] virtual int Height() const = 0;
    [[nodiscard]] virtual engine::Rect SafeArea() const = 0;
    /// Only a phone or tablet turns its screen.
    [[nodiscard]] virtual bool IsMobile() const = 0;
};

}  // namespace quarry
