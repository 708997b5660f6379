#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace support {

/// Whether a log line is one a level load writes while the shipped templates carry no entity view and no game
/// screen ships: each entity view and each screen the load asks for in vain is one error line, the fallback the
/// game is built to take.
[[nodiscard]] inline bool IsAwaitedContentLine(std::string_view line) {
    static constexpr std::array<std::string_view, 6> kAwaited{"No StoneAge bundle is registered",
                                                              "no view of",
                                                              "Screen Mapping Not Found!",
                                                              "Panel is null",
                                                              "its copy is destroyed",
                                                              "Asset id not found in bundle!"};
    return std::any_of(kAwaited.begin(), kAwaited.end(),
                       [line](std::string_view part) { return line.find(part) != std::string_view::npos; });
}

}  // namespace support
