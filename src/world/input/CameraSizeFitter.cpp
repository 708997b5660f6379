/*
 * Computes an orthographic size from the camera's pixel size once at start, and sets it only when
 * the screen is narrow enough.
 */
#include "world/input/CameraSizeFitter.hpp"

#include "engine/camera/Camera.hpp"
#include "engine/log/Log.hpp"
#include "engine/scene/GameObject.hpp"

namespace quarry {

void CameraSizeFitter::Start() {
    AdjustCameraSize();
}

float CameraSizeFitter::AdjustCameraSize() {
    const std::shared_ptr<engine::Camera> camera = GetGameObject().GetComponent<engine::Camera>();
    if (!camera) {
        engine::Log::Error("CameraSizeFitter", GetGameObject().GetName() + " has no camera; nothing to fit");
        return 0.0f;
    }
    const std::optional<float> size = FittedSize(camera->PixelWidth(), camera->PixelHeight());
    // The camera keeps its size here; 0 tells the caller that nothing was set.
    if (!size) {
        return 0.0f;
    }
    camera->SetOrthographicSize(*size);
    return *size;
}

std::optional<float> CameraSizeFitter::FittedSize(int pixelWidth, int pixelHeight) {
    // Checked first, so the ratio below never divides by zero.
    if (pixelWidth <= 0 || pixelHeight <= 0) {
        return std::nullopt;
    }
    const float ratio = static_cast<float>(pixelWidth) / static_cast<float>(pixelHeight);
    if (ratio > kWidestFittedRatio) {
        return std::nullopt;
    }
    // A narrower screen gets a larger size: 1080 x 1920 gives about 8, and 1000 x 2000, with ratio
    // 0.5, gives about 9.
    return 8.0f / ratio / 14.222222f * 8.0f;
}

}  // namespace quarry
