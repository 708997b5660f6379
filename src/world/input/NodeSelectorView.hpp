#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/camera/Plane.hpp"
#include "engine/math/Vector2.hpp"
#include "engine/math/Vector3.hpp"
#include "framework/mediation/MVCView.hpp"
#include "toolkit/Signal.hpp"

namespace engine {
class Camera;
class TemplateFields;
}  // namespace engine

namespace quarry {

/// The world's only pointer input: every frame it reads the primary button and casts the main camera's ray
/// through the pointer onto the ground plane. Registers with its context by itself.
/// Order, each frame, the first that applies: the button went down and the ray hits: `OnRaySent` (hit point);
/// the button went up (a cancelled release too, whether the ray hits or not): `OnReleased`; the button is held
/// and the ray hits: `OnDragging` (hit point moved by (-0.5, 0, +0.5)). No threshold tells a tap from a drag.
class NodeSelectorView final : public MVCView {
public:
    using HitHandler = std::function<void(std::optional<engine::Vector3> hit)>;

    /// The drag point's offset from the hit point.
    static constexpr engine::Vector3 kDragOffset{-0.5f, 0.0f, 0.5f};

    // --- Events ---
    toolkit::Signal<engine::Vector3> OnRaySent;
    toolkit::Signal<> OnReleased;
    toolkit::Signal<engine::Vector3> OnDragging;

    /// The ground plane y = 0 becomes the plane rays are cast onto.
    void Init();
    /// Where the camera's ray through the pointer meets the plane in front of the camera; nothing when it misses,
    /// or without a camera. The pointer is read again inside.
    [[nodiscard]] std::optional<engine::Vector3> GetHitPoint(engine::Vector2 inputPosition) const;
    /// `GetHitPoint`, handed to the handler when there is one.
    void SendRay(engine::Vector2 inputPosition, const HitHandler& handler) const;

    void SetMainCamera(const std::shared_ptr<engine::Camera>& camera) { _mainCamera = camera; }
    /// Reads "_mainCamera", a path to the camera's object.
    void ReadFields(const engine::TemplateFields& fields);

protected:
    /// A selector without a camera logs one error line and never raises anything.
    void Start() override;
    void Update() override;

private:
    [[nodiscard]] engine::Vector2 PointerPosition() const;

    engine::Plane _rayPlane;
    /// Weak: the camera belongs to its own object.
    std::weak_ptr<engine::Camera> _mainCamera;
};

}  // namespace quarry
