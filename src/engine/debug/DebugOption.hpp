#pragma once

#include <functional>
#include <string>

namespace engine {

/// One action of the debug console's options panel, shown under its category.
struct DebugOption {
    std::string category;
    std::string name;
    std::function<void()> action;
};

}  // namespace engine
