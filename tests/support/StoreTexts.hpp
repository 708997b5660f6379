#pragma once

#include <array>
#include <string_view>

namespace support {

/// Texts a key-value store must give back byte for byte, used both as keys and as values.
struct StoreText {
    std::string_view name;
    std::string_view text;
};

using namespace std::string_view_literals;

inline constexpr std::array kStoreTexts{
    StoreText{"empty", ""sv},
    StoreText{"plain", "SOFT_CURRENCY_DATA"sv},
    StoreText{"json", R"({"currency":1.7976931348623157e308,"list":[{"x":-3,"y":4}]})"sv},
    StoreText{"unicode", "Bergwerk \xC3\xA4\xC3\xB6\xC3\xBC \xE2\x9B\x8F \xF0\x9F\x92\x8E \xE6\x97\xA5\xE6\x9C\xAC"sv},
    StoreText{"quotes", R"(it's "quoted" `twice` \ back)"sv},
    StoreText{"sql", "x'); DROP TABLE saves; -- ?1 ?2 :key @v $w"sv},
    StoreText{"like", "%_%"sv},
    StoreText{"embedded nul", "before\0after"sv},
    StoreText{"whitespace", " \t\r\n "sv},
};

}  // namespace support
