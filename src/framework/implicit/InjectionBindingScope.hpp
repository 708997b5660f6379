#pragma once

#include <cstdint>

namespace quarry {

/// Whether a binding made from a type's marks is seen by its own context only or by every context.
enum class InjectionBindingScope : std::uint8_t {
    SingleContext = 0,
    CrossContext = 1,
};

}  // namespace quarry
