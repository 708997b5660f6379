#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace quarry {

/// A server command text split at its first "_": "amazon-auth_login" is the group "amazon-auth" and the name
/// "login". A text without "_" is no command.
struct BackendCommand {
    std::string_view group;
    std::string_view name;

    [[nodiscard]] static std::optional<BackendCommand> Split(std::string_view command) {
        const std::size_t separator = command.find('_');
        if (separator == std::string_view::npos) {
            return std::nullopt;
        }
        return BackendCommand{command.substr(0, separator), command.substr(separator + 1)};
    }
};

}  // namespace quarry
