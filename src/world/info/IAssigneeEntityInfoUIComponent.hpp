#pragma once

#include "world/info/IEntityInfoProgressionUIComponent.hpp"

namespace quarry {

/// The info element of a mined entity: the time left of its mining (or earning tick) and a progress bar, as its
/// progression part shows them.
class IAssigneeEntityInfoUIComponent : public virtual IEntityInfoProgressionUIComponent {};

}  // namespace quarry
