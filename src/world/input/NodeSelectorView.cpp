/*
 * Turns the primary button's state into press, drag and release signals with points on a ground
 * plane. Each frame `Update` picks at most one case and goes through `SendRay` and `GetHitPoint`,
 * which cast the camera's ray onto the plane. `Init` must set that plane before the points mean
 * anything.
 */
#include "world/input/NodeSelectorView.hpp"

#include "engine/camera/Camera.hpp"
#include "engine/input/Input.hpp"
#include "engine/log/Log.hpp"
#include "engine/loop/Engine.hpp"
#include "engine/resources/TemplateFields.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"

namespace quarry {

void NodeSelectorView::Init() {
    // The normal points straight up and the distance is 0, so the plane passes through the origin.
    _rayPlane = engine::Plane{{0.0f, 1.0f, 0.0f}, 0.0f};
}

std::optional<engine::Vector3> NodeSelectorView::GetHitPoint(engine::Vector2 /*inputPosition*/) const {
    const std::shared_ptr<engine::Camera> camera = _mainCamera.lock();
    // The camera is held weakly and may be gone by now; that counts as a miss.
    if (!camera) {
        return std::nullopt;
    }
    const std::optional<engine::Plane::Hit> hit = _rayPlane.Raycast(camera->ScreenPointToRay(PointerPosition()));
    // A plane has no end, so a ray pointing away from it can still meet its line behind the
    // camera; such hits are refused.
    if (!hit || !hit->isInFront) {
        return std::nullopt;
    }
    return hit->point;
}

void NodeSelectorView::SendRay(engine::Vector2 inputPosition, const HitHandler& handler) const {
    const std::optional<engine::Vector3> hit = GetHitPoint(inputPosition);
    // The handler is called on a miss too, with an empty hit, and each handler decides what a miss
    // means.
    if (handler) {
        handler(hit);
    }
}

void NodeSelectorView::Start() {
    MVCView::Start();
    if (_mainCamera.expired()) {
        engine::Log::Error("NodeSelectorView",
                           GetGameObject().GetName() + " has no camera; pointer input on the ground is off");
    }
}

void NodeSelectorView::Update() {
    const engine::Input& input = GetGameObject().GetScene().GetEngine().GetInput();
    const engine::Vector2 pointer = input.PointerPosition();
    // The press is tested before the held state, so the frame of a press raises no drag as well.
    if (input.PrimaryButtonWentDown()) {
        SendRay(pointer, [this](std::optional<engine::Vector3> hit) {
            if (hit) {
                OnRaySent.Dispatch(*hit);
            }
        });
    } else if (input.PrimaryButtonWentUp()) {
        // The hit is ignored so that a drag ending where the ray misses the ground still gets its
        // release.
        SendRay(pointer, [this](std::optional<engine::Vector3> /*hit*/) { OnReleased.Dispatch(); });
    } else if (input.IsPrimaryButtonHeld()) {
        SendRay(pointer, [this](std::optional<engine::Vector3> hit) {
            if (hit) {
                // A hit at (3, 0, 4) is sent as (2.5, 0, 4.5); the press above sends its point
                // unmoved.
                OnDragging.Dispatch(*hit + kDragOffset);
            }
        });
    }
}

engine::Vector2 NodeSelectorView::PointerPosition() const {
    return GetGameObject().GetScene().GetEngine().GetInput().PointerPosition();
}

void NodeSelectorView::ReadFields(const engine::TemplateFields& fields) {
    MVCView::ReadFields(fields);
    fields.ReadComponentReference<engine::Camera>(
        "_mainCamera", [this](const std::shared_ptr<engine::Camera>& camera) { _mainCamera = camera; });
}

}  // namespace quarry
