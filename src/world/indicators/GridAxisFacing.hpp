#pragma once

#include "engine/math/Quaternion.hpp"
#include "engine/math/Vector3.hpp"

namespace quarry {

/// Turns a marker or a miner toward a point along one grid axis only: the x axis when the point lies further
/// along x than along z, else the z axis (so equal differences and the point itself choose z).
class GridAxisFacing final {
public:
    /// The axis direction from `from` toward `to` on the ground.
    [[nodiscard]] static engine::Vector3 Direction(engine::Vector3 from, engine::Vector3 to);
    /// The world rotation that looks along `Direction` with the world up.
    [[nodiscard]] static engine::Quaternion Rotation(engine::Vector3 from, engine::Vector3 to);
};

}  // namespace quarry
