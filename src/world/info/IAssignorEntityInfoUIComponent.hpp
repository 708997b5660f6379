#pragma once

#include "engine/scene/Object.hpp"

namespace quarry {

/// Marks the info element of an agent.
class IAssignorEntityInfoUIComponent : public virtual engine::Object {};

}  // namespace quarry
