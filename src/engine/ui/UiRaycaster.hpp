#pragma once

#include "engine/math/Matrix4x4.hpp"
#include "engine/math/Vector2.hpp"
#include "engine/ui/CanvasDrawOrder.hpp"

namespace engine {

class Display;
class GameObject;

/// Finds the user-interface control under a screen point: the topmost object, in draw order across the
/// display's top-level canvases (see `CanvasDrawOrder`), whose rectangle holds the point and that catches rays,
/// that is an active and enabled graphic with its raycast flag on, or an active and enabled canvas group that
/// blocks rays. Inactive objects and everything marked for destruction are skipped.
class UiRaycaster {
public:
    explicit UiRaycaster(const Display& display) : display(display) {}

    /// The control's object, or nullptr over no control. Valid until the end of the frame.
    [[nodiscard]] GameObject* FindControlAt(Vector2 screenPoint);

private:
    [[nodiscard]] static GameObject* FindIn(GameObject& object, const Matrix4x4& parentWorld, Vector2 parentSize,
                                            Vector2 point);
    [[nodiscard]] static bool CatchesRays(const GameObject& object);

    const Display& display;
    /// Reused by every hit test.
    CanvasDrawOrder drawOrder;
};

}  // namespace engine
