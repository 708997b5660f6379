#pragma once

#include "engine/scene/Object.hpp"

namespace quarry {

/// Marks a gate's view: the view type of the gate list.
class IGateView : public virtual engine::Object {};

}  // namespace quarry
