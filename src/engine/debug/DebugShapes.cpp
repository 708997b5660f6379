/*
 * Appends boxes to the frame's list in call order without looking at the enabled flag; callers
 * check that.
 */
#include "engine/debug/DebugShapes.hpp"

namespace engine {

void DebugShapes::DrawSolidBox(Vector3 center, Vector3 size, Color color) {
    shapes.push_back({center, size, color, DebugShapeStyle::Solid});
}

void DebugShapes::DrawWireBox(Vector3 center, Vector3 size, Color color) {
    shapes.push_back({center, size, color, DebugShapeStyle::Wire});
}

}  // namespace engine
