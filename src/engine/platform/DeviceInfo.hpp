#pragma once

#include <cstdint>
#include <string>

namespace engine {

enum class RuntimePlatform : std::uint8_t { Android = 0, IPhone = 1, WindowsDesktop = 2, MacDesktop = 3, Linux = 4 };

/// What the game may ask about the machine it runs on.
class DeviceInfo {
public:
    /// The version the game reports everywhere (window title, --version, content server requests).
    [[nodiscard]] static std::string ApplicationVersion();
    [[nodiscard]] static RuntimePlatform Platform();
};

}  // namespace engine
