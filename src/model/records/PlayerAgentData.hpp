#pragma once

#include "model/records/PlayerAssignorEntityData.hpp"

namespace quarry {

/// An agent's record: a miner with nothing of its own (saved as its base).
class PlayerAgentData : public PlayerAssignorEntityData {};

}  // namespace quarry
