#pragma once

#include "engine/scene/Object.hpp"
#include "engine/time/LocalDateTime.hpp"

namespace engine {

/// The local date and time (the spin wheel's timer reads it). An object, so that models can be given it.
class IWallClock : public virtual Object {
public:
    [[nodiscard]] virtual LocalDateTime Now() const = 0;
};

}  // namespace engine
