#pragma once

#include "model/runtime/IEntityRuntimeVO.hpp"

namespace quarry {

/// A reward that mining left lying on a node until the player collects it.
class IMiningRewardRuntimeVO : public virtual IEntityRuntimeVO {};

}  // namespace quarry
