#pragma once

#include <cstddef>

namespace engine {

/// One test of a transition: the parameter at `parameter` (its index in the controller) has the value
/// `expected`. A trigger's condition always expects it set.
struct AnimatorCondition {
    std::size_t parameter = 0;
    bool expected = true;
};

}  // namespace engine
