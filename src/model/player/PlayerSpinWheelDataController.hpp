#pragma once

#include <cstdint>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/Object.hpp"

namespace quarry {

/// Saved under "SPIN_WHEEL_DATA": when the player last took the free spin.
/// Times are whole seconds since 0001-01-01T00:00:00 local time; a new record holds that minimum, so a new
/// player has a free spin.
class PlayerSpinWheelDataController : public engine::Object {
public:
    static constexpr std::int64_t kSpinInterval = 12 * 60 * 60;

    std::int64_t lastSpinDateTime = 0;

    /// The last spin plus 12 hours; saved, and ignored when read back.
    [[nodiscard]] std::int64_t NextSpinDateTime() const { return lastSpinDateTime + kSpinInterval; }
};

/// Date-times are written "YYYY-MM-DDThh:mm:ss"; the reader also takes a fraction and an offset.
void to_json(nlohmann::json& json, const PlayerSpinWheelDataController& controller);
void from_json(const nlohmann::json& json, PlayerSpinWheelDataController& controller);

}  // namespace quarry
