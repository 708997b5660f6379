#pragma once

#include "engine/camera/Display.hpp"
#include "framework/utility/IScreenSafeArea.hpp"

namespace quarry {

/// The engine's display as the safe-area fitter sees it: the whole display is safe, held portrait when it is at
/// least as tall as it is wide; a desktop window never turns.
class DisplaySafeArea final : public IScreenSafeArea {
public:
    /// Warning: the display must outlive this object (both belong to one engine).
    explicit DisplaySafeArea(const engine::Display& display) : display(display) {}

    [[nodiscard]] ScreenOrientation Orientation() const override;
    [[nodiscard]] int Width() const override { return display.PixelWidth(); }
    [[nodiscard]] int Height() const override { return display.PixelHeight(); }
    [[nodiscard]] engine::Rect SafeArea() const override;
    [[nodiscard]] bool IsMobile() const override { return false; }

private:
    const engine::Display& display;
};

}  // namespace quarry
