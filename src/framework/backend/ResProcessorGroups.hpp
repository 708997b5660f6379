#pragma once

#include <string_view>

namespace quarry {

/// The groups request processors are registered under.
struct ResProcessorGroups {
    static constexpr std::string_view Auth = "amazon-auth";
};

}  // namespace quarry
