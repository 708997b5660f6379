#pragma once

#include <vector>

#include "engine/debug/DebugOption.hpp"
#include "engine/scene/Object.hpp"

namespace engine {

/// An object that offers actions to the debug console, listed in code.
class IDebugOptionContainer : public virtual Object {
public:
    /// The container's options in the order the panel shows them; asked each time the console lists or runs one.
    [[nodiscard]] virtual std::vector<DebugOption> DebugOptions() = 0;
};

}  // namespace engine
