#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/Object.hpp"
#include "model/enums/SpinWheelGiftType.hpp"

namespace quarry {

/// One gift of the spin wheel.
class SpinWheelConfigVO : public engine::Object {
public:
    std::string configId;
    SpinWheelGiftType giftType = SpinWheelGiftType::TimeSkip;
    /// The name of the gift's icon.
    std::string sprite;
    /// Minutes for a time skip, diamonds, or the agent's level.
    std::int32_t rewardValue = 0;
    /// The gift's weight in the draw.
    std::int32_t probabilty = 0;
};

void from_json(const nlohmann::json& json, SpinWheelConfigVO& gift);

}  // namespace quarry
