/*
 * Reduces the offset between two points to one unit axis and turns that axis into a yaw.
 */
#include "world/indicators/GridAxisFacing.hpp"

#include <cmath>

namespace quarry {

engine::Vector3 GridAxisFacing::Direction(engine::Vector3 from, engine::Vector3 to) {
    const float dx = to.x - from.x;
    const float dz = to.z - from.z;
    // From (0, 0, 0) to (3, 0, -2), 3 > 2 picks x and gives (1, 0, 0).
    if (std::fabs(dx) > std::fabs(dz)) {
        return {dx < 0.0f ? -1.0f : 1.0f, 0.0f, 0.0f};
    }
    return {0.0f, 0.0f, dz < 0.0f ? -1.0f : 1.0f};
}

engine::Quaternion GridAxisFacing::Rotation(engine::Vector3 from, engine::Vector3 to) {
    const engine::Vector3 facing = Direction(from, to);
    constexpr float kDegreesPerRadian = 57.29577951308232f;
    // The yaw is 0 for +z, 90 for +x, 180 for -z and -90 for -x.
    return engine::Quaternion::FromEuler({0.0f, std::atan2(facing.x, facing.z) * kDegreesPerRadian, 0.0f});
}

}  // namespace quarry
