#pragma once

#include <optional>
#include <string_view>

#include "engine/time/LocalDateTime.hpp"

namespace quarry {

/// The --wall-clock setting: a local date-time "YYYY-MM-DDThh:mm:ss", or an offset from now: a sign, a whole
/// number and a unit (s, m, h, d), as in "+12h" or "-30m".
class WallClockSetting {
public:
    [[nodiscard]] static bool IsValid(std::string_view text);
    [[nodiscard]] static std::optional<engine::LocalDateTime> Resolve(std::string_view text,
                                                                      const engine::LocalDateTime& now);
};

}  // namespace quarry
