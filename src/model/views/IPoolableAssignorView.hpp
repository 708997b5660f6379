#pragma once

#include "engine/scene/Object.hpp"

namespace quarry {

/// Marks the pooled view of an entity that mines (an agent).
class IPoolableAssignorView : public virtual engine::Object {};

}  // namespace quarry
