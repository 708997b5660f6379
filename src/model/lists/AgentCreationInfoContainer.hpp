#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/scene/Object.hpp"
#include "model/Vector2Int.hpp"
#include "model/enums/AgeType.hpp"

namespace quarry {

/// A request for a new agent, or for a bubble that holds one.
class AgentCreationInfoContainer : public engine::Object {
public:
    /// The agent configuration.
    std::string configId;
    AgeType ageType = AgeType::None;
    /// The agent level.
    std::int32_t level = 0;
    /// Where it stands; nothing lets a bubble take any free slot.
    std::optional<Vector2Int> nodeId;
};

}  // namespace quarry
