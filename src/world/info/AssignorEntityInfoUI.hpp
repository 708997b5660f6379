#pragma once

#include "world/info/EntityInfoUIBase.hpp"
#include "world/info/IAssignorEntityInfoUIComponent.hpp"

namespace quarry {

/// The info element of an agent: its level.
class AssignorEntityInfoUI final : public EntityInfoUIBase, public virtual IAssignorEntityInfoUIComponent {};

}  // namespace quarry
