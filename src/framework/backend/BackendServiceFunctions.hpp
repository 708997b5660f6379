#pragma once

#include <array>
#include <string_view>

namespace quarry {

/// The server commands the framework knows.
struct BackendServiceFunctions {
    static constexpr std::string_view Login = "amazon-auth_login";

    /// Every command above, for the listener that hears those of the "socketlisten" group.
    static constexpr std::array<std::string_view, 1> All{Login};
};

}  // namespace quarry
