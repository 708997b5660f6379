#pragma once

#include <cstdint>

namespace quarry {

/// What happened to a view, as its context tells its mediation binder.
enum class MediationEvent : std::int32_t {
    AWAKE = 0,
    DESTROYED = 1,
    ENABLED = 2,
    DISABLED = 3,
};

}  // namespace quarry
