#pragma once

#include "model/records/EntityTypeOf.hpp"
#include "model/runtime/AssignorEntityRuntimeVO.hpp"
#include "model/views/IAgentView.hpp"

namespace quarry {

/// A miner.
class AgentRuntimeVO final : public AssignorEntityRuntimeVO<IAgentView> {
public:
    [[nodiscard]] quarry::EntityType EntityType() const override { return EntityTypeOf<AgentRuntimeVO>; }

    /// Mining power per second, from the configuration's base power.
    double power = 0.0;
};

}  // namespace quarry
