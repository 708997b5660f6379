#pragma once

#include "model/views/IAssigneeView.hpp"
#include "world/entities/EntityView.hpp"

namespace quarry {

/// The view of an entity that agents mine, standing in the scene rather than taken from the pool.
class AssigneeEntityView : public EntityView, public virtual IAssigneeView {};

}  // namespace quarry
