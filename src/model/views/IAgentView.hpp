#pragma once

#include "engine/scene/Object.hpp"

namespace quarry {

/// Marks an agent's view: the view type of the agent list.
class IAgentView : public virtual engine::Object {};

}  // namespace quarry
