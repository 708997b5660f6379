#pragma once

#include "model/runtime/IAssignorData.hpp"
#include "model/runtime/IEntityRuntimeVO.hpp"

namespace quarry {

/// A grid entity that mines: an agent.
class IAssignorEntityRuntimeVO : public virtual IEntityRuntimeVO, public virtual IAssignorData {};

}  // namespace quarry
