#pragma once

#include <cstdint>
#include <optional>

#include "engine/time/LocalDateTime.hpp"

namespace engine {

struct EngineSettings {
    /// Fixes every random draw, GUIDs included; nothing for a fresh seed each run.
    std::optional<std::uint64_t> seed;
    /// Wall and monotonic clocks advance only with the frames (headless runs), instead of following the machine.
    bool steppedClocks = false;
    /// Where a stepped wall clock starts; nothing for the machine's local time now.
    std::optional<LocalDateTime> wallClockStart;
};

}  // namespace engine
