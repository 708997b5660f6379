#pragma once

#include <optional>

#include "engine/scene/Component.hpp"

namespace quarry {

/// Widens the orthographic camera of its object on screens narrower than 9:16, once, as it starts; it never fits
/// again, also not when the screen changes size.
class CameraSizeFitter final : public engine::Component {
public:
    /// The widest ratio (width over height) that is fitted: 9:16.
    static constexpr float kWidestFittedRatio = 0.5625f;

    /// The camera's new size, or 0 when it is left as it is (a wider screen, or no camera: one error line).
    float AdjustCameraSize();
    /// 8 / ratio / 14.222222 * 8 in single precision (4.5 / ratio: 8 at 9:16); nothing for a ratio above
    /// `kWidestFittedRatio` or a size without pixels.
    [[nodiscard]] static std::optional<float> FittedSize(int pixelWidth, int pixelHeight);

protected:
    void Start() override;
};

}  // namespace quarry
