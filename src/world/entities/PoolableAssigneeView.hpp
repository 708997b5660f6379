#pragma once

#include "model/views/IPoolableAssigneeView.hpp"
#include "world/entities/PoolableEntityView.hpp"

namespace quarry {

/// The pooled view of an entity that agents mine: a station, a rock, a gate.
class PoolableAssigneeView : public PoolableEntityView, public virtual IPoolableAssigneeView {};

}  // namespace quarry
