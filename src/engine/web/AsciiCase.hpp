#pragma once

#include <algorithm>
#include <string_view>

namespace engine {

/// Whether two texts are equal when ASCII letters are compared without regard to case (header names, schemes).
[[nodiscard]] inline bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace engine
