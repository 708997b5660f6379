#pragma once

#include "engine/scene/Object.hpp"

namespace quarry {

/// Marks the forge's view: the view type of the forge list.
class IForgeView : public virtual engine::Object {};

}  // namespace quarry
