#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/time/LocalDateTime.hpp"

namespace quarry {

/// The --wall-clock setting: a local date-time "YYYY-MM-DDThh:mm:ss", or an offset from now: a sign, a whole
/// number and a unit (s, m, h, d), as in "+12h" or "-30m", of at most a century either way.
class WallClockSetting {
public:
    /// The time the setting names; nothing for a text of neither form, an offset beyond a century or a time
    /// before the year 1.
    [[nodiscard]] static std::optional<engine::LocalDateTime> Resolve(std::string_view text,
                                                                      const engine::LocalDateTime& now);
    /// What a refused setting should have been, quoting it.
    [[nodiscard]] static std::string Expectation(std::string_view text);
};

}  // namespace quarry
