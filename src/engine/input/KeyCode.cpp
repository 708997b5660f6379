/*
 * Maps the key names used in text to KeyCode values: single characters by arithmetic on their
 * ASCII codes, longer names through a small table.
 */
#include "engine/input/KeyCode.hpp"

#include <array>
#include <utility>

namespace engine {

namespace {

constexpr std::array<std::pair<std::string_view, KeyCode>, 5> kNamedKeys{{
    {"Escape", KeyCode::Escape},
    {"Space", KeyCode::Space},
    {"Enter", KeyCode::Enter},
    {"Backspace", KeyCode::Backspace},
    {"Tab", KeyCode::Tab},
}};

}  // namespace

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
    if (name.size() == 1) {
        const char c = name.front();
        if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
            return static_cast<KeyCode>(c);
        }
        if (c >= 'a' && c <= 'z') {
            // Folds to upper case: 'q' gives 113 - 97 + 65 = 81, which is KeyCode::Q.
            return static_cast<KeyCode>(c - 'a' + 'A');
        }
        return std::nullopt;
    }
    // The match is exact and case-sensitive, so "escape" finds nothing.
    for (const auto& [keyName, key] : kNamedKeys) {
        if (keyName == name) {
            return key;
        }
    }
    return std::nullopt;
}

}  // namespace engine
