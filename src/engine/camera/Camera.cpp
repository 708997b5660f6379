/*
 * Maps between world space and display pixels for an orthographic view, and registers the camera
 * with the display while it is enabled. Both mappings share the half extent of the view and read
 * the pixel size afresh on each call, so a resized display takes effect at once.
 */
#include "engine/camera/Camera.hpp"

#include <string>

#include "engine/camera/Display.hpp"
#include "engine/log/Log.hpp"
#include "engine/loop/Engine.hpp"
#include "engine/resources/TemplateFields.hpp"
#include "engine/scene/GameObject.hpp"

namespace engine {

void Camera::SetOrthographicSize(float size) {
    // Written as a negation so that NaN, which fails every comparison, is refused too.
    if (!(size > 0.0f)) {
        Log::Warning("Camera", "refused an orthographic size of " + std::to_string(size) + "; keeping " +
                                   std::to_string(orthographicSize));
        return;
    }
    orthographicSize = size;
}

float Camera::Aspect() const {
    // Cast before dividing: in whole numbers 1920 / 1080 would give 1.
    return aspect ? *aspect : static_cast<float>(PixelWidth()) / static_cast<float>(PixelHeight());
}

void Camera::SetAspect(float widthOverHeight) {
    if (!(widthOverHeight > 0.0f)) {
        Log::Warning("Camera", "refused an aspect of " + std::to_string(widthOverHeight));
        return;
    }
    aspect = widthOverHeight;
}

int Camera::PixelWidth() const {
    return GetDisplay().PixelWidth();
}

int Camera::PixelHeight() const {
    return GetDisplay().PixelHeight();
}

Vector2 Camera::HalfExtent() const {
    return {orthographicSize * Aspect(), orthographicSize};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Transform& transform = GetTransform();
    // The inverse rotation brings the offset into camera axes, where z is the depth along the
    // view.
    const Vector3 view = transform.Rotation().Inverse().Rotate(world - transform.Position());
    const Vector2 half = HalfExtent();
    // With a half width of 10 on 200 pixels, a view x of 5 gives (0.5 + 1) * 0.5 * 200 = 150.
    return {(view.x / half.x + 1.0f) * 0.5f * static_cast<float>(PixelWidth()),
            (view.y / half.y + 1.0f) * 0.5f * static_cast<float>(PixelHeight()), view.z};
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    const Transform& transform = GetTransform();
    const Quaternion rotation = transform.Rotation();
    const Vector2 half = HalfExtent();
    // Undoes the mapping above: pixel 150 of 200 gives 0.5, times 10 is 5.
    const Vector3 onCameraPlane{(screen.x / static_cast<float>(PixelWidth()) * 2.0f - 1.0f) * half.x,
                                (screen.y / static_cast<float>(PixelHeight()) * 2.0f - 1.0f) * half.y, 0.0f};
    return {transform.Position() + rotation.Rotate(onCameraPlane), rotation.Rotate({0.0f, 0.0f, 1.0f})};
}

void Camera::OnEnable() {
    GetDisplay().AddCamera(*this);
}

void Camera::OnDisable() {
    GetDisplay().RemoveCamera(*this);
}

Display& Camera::GetDisplay() const {
    return GetGameObject().GetScene().GetEngine().GetDisplay();
}

void Camera::ReadFields(const TemplateFields& fields) {
    SetOrthographicSize(fields.ReadFloat("orthographicSize", orthographicSize));
    // 0 stands for no aspect given; a negative one still reaches SetAspect and its warning.
    if (const float fieldAspect = fields.ReadFloat("aspect", 0.0f); fieldAspect != 0.0f) {
        SetAspect(fieldAspect);
    }
    isMain = fields.ReadBool("main", isMain);
}

}  // namespace engine
