#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace quarry {

/// The card screens' headings: ASCII letters upper-cased, every other byte (UTF-8 included) kept.
[[nodiscard]] inline std::string UpperCaseText(std::string_view text) {
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
    return upper;
}

}  // namespace quarry
