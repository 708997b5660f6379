#pragma once

#include "engine/scene/Object.hpp"

namespace quarry {

/// Marks the view of an entity that agents mine.
class IAssigneeView : public virtual engine::Object {};

}  // namespace quarry
