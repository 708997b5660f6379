#pragma once

#include <span>
#include <vector>

#include "engine/debug/DebugShape.hpp"

namespace engine {

/// Boxes that tools draw over the world for one frame (one list per engine: `Engine::GetDebugShapes()`).
/// Order: the list is emptied as each frame begins, filled by components during the frame, drawn after the
/// world in the draw phase and left readable until the next frame begins.
/// The overlay is off unless the run turns it on; components that draw into it look at `IsEnabled` first.
class DebugShapes {
public:
    [[nodiscard]] bool IsEnabled() const { return isEnabled; }
    void SetEnabled(bool enabled) { isEnabled = enabled; }

    void DrawSolidBox(Vector3 center, Vector3 size, Color color);
    void DrawWireBox(Vector3 center, Vector3 size, Color color);

    /// The boxes of this frame in the order drawn.
    [[nodiscard]] std::span<const DebugShape> Shapes() const { return shapes; }
    /// Called by the engine as each frame begins; keeps the room it had.
    void Clear() { shapes.clear(); }

private:
    std::vector<DebugShape> shapes;
    bool isEnabled = false;
};

}  // namespace engine
