#pragma once

#include <cstdint>
#include <string_view>

namespace quarry {

/// Which content-server workspace the game talks to.
enum class GameWorkspace : std::int32_t {
    Development = 0,
    Production = 1,
};

/// The workspace's own name ("Development"); empty for a value that is no workspace.
[[nodiscard]] constexpr std::string_view GameWorkspaceName(GameWorkspace workspace) {
    switch (workspace) {
        case GameWorkspace::Development:
            return "Development";
        case GameWorkspace::Production:
            return "Production";
    }
    return {};
}

}  // namespace quarry
