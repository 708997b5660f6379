/*
 * The platforms a device can report, each with a fixed number.
 */
#pragma once

#include <cstdint>

namespace engine {

enum class RuntimePlatform : std::uint8_t { Android = 0, IPhone = 1, WindowsDesktop = 2, MacDesktop = 3, Linux = 4 };

}  // namespace engine
