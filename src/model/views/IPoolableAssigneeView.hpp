#pragma once

#include "engine/scene/Object.hpp"

namespace quarry {

/// Marks the pooled view of an entity that agents mine (a station, a rock, a gate).
class IPoolableAssigneeView : public virtual engine::Object {};

}  // namespace quarry
