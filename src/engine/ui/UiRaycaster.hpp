#pragma once

#include <cstddef>
#include <vector>

#include "engine/math/Matrix4x4.hpp"
#include "engine/math/Vector2.hpp"

namespace engine {

class Canvas;
class Display;
class GameObject;

/// Finds the user-interface control under a screen point: the topmost object, in draw order across the
/// display's top-level canvases (see `Canvas`), whose rectangle holds the point and that catches rays, that is
/// an active and enabled graphic with its raycast flag on, or an active and enabled canvas group that blocks
/// rays. Inactive objects and everything marked for destruction are skipped.
class UiRaycaster {
public:
    explicit UiRaycaster(const Display& display) : display(display) {}

    /// The control's object, or nullptr over no control. Valid until the end of the frame.
    [[nodiscard]] GameObject* FindControlAt(Vector2 screenPoint);

private:
    struct DrawnCanvas {
        const Canvas* canvas = nullptr;
        std::vector<std::size_t> hierarchyPath;
    };

    void SortCanvasesInDrawOrder();
    [[nodiscard]] static GameObject* FindIn(GameObject& object, const Matrix4x4& parentWorld, Vector2 parentSize,
                                            Vector2 point);
    [[nodiscard]] static bool CatchesRays(const GameObject& object);

    const Display& display;
    /// Reused by every hit test.
    std::vector<DrawnCanvas> drawOrder;
};

}  // namespace engine
