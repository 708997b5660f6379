#pragma once

#include "engine/time/IWallClock.hpp"

namespace engine {

/// The machine's local time (localtime_r).
class SystemWallClock final : public IWallClock {
public:
    [[nodiscard]] LocalDateTime Now() const override;
};

}  // namespace engine
