#pragma once

#include "engine/time/LocalDateTime.hpp"

namespace engine {

/// The local date and time (the spin wheel's timer reads it).
class IWallClock {
public:
    virtual ~IWallClock() = default;
    [[nodiscard]] virtual LocalDateTime Now() const = 0;
};

}  // namespace engine
