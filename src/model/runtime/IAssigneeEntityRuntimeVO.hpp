#pragma once

#include "model/runtime/IAssigneeData.hpp"
#include "model/runtime/IEntityRuntimeVO.hpp"

namespace quarry {

/// A grid entity that agents mine: a station, a rock or a gate.
class IAssigneeEntityRuntimeVO : public virtual IEntityRuntimeVO, public virtual IAssigneeData {};

}  // namespace quarry
