#pragma once

#include "model/records/PlayerAssigneeEntityData.hpp"

namespace quarry {

/// A gate's record: a mined entity with nothing of its own (saved as its base).
class PlayerGateData : public PlayerAssigneeEntityData {};

}  // namespace quarry
