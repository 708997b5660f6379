#pragma once

#include <cstdint>

namespace toolkit {

/// Events a context sends on its dispatcher.
enum class ContextEvent : std::int32_t {
    START = 0,
};

}  // namespace toolkit
