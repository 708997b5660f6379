#pragma once

#include "engine/scene/Object.hpp"

namespace quarry {

/// Marks the info canvas of one entity kind: the screen-space panels drawn over the entities of the kind.
class IEntityInfoCanvasView : public virtual engine::Object {};

}  // namespace quarry
