/*
 * Answers from the display's current pixel size at each call and stores no size of its own.
 */
#include "framework/utility/DisplaySafeArea.hpp"

namespace quarry {

ScreenOrientation DisplaySafeArea::Orientation() const {
    // The comparison includes equality, so a square display of 800 by 800 counts as portrait.
    return display.PixelHeight() >= display.PixelWidth() ? ScreenOrientation::Portrait
                                                         : ScreenOrientation::LandscapeLeft;
}

engine::Rect DisplaySafeArea::SafeArea() const {
    return engine::Rect{{0.0f, 0.0f},
                        {static_cast<float>(display.PixelWidth()), static_cast<float>(display.PixelHeight())}};
}

}  // namespace quarry
