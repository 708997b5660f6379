#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

/// A key of the keyboard. The values are the keys' ASCII codes (letters upper case), so a script or a window
/// event maps onto them directly.
enum class KeyCode : std::uint8_t {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Enter = 13,
    Escape = 27,
    Space = 32,
    Digit0 = 48,
    Digit1 = 49,
    Digit2 = 50,
    Digit3 = 51,
    Digit4 = 52,
    Digit5 = 53,
    Digit6 = 54,
    Digit7 = 55,
    Digit8 = 56,
    Digit9 = 57,
    A = 65,
    B = 66,
    C = 67,
    D = 68,
    E = 69,
    F = 70,
    G = 71,
    H = 72,
    I = 73,
    J = 74,
    K = 75,
    L = 76,
    M = 77,
    N = 78,
    O = 79,
    P = 80,
    Q = 81,
    R = 82,
    S = 83,
    T = 84,
    U = 85,
    V = 86,
    W = 87,
    X = 88,
    Y = 89,
    Z = 90,
};

/// One past the largest key value: the size of a table indexed by keys.
inline constexpr std::size_t kKeyCodeCount = 128;

/// "A" to "Z" (or "a" to "z"), "0" to "9", "Escape", "Space", "Enter", "Backspace", "Tab"; nothing for any other
/// text.
[[nodiscard]] std::optional<KeyCode> KeyCodeFromName(std::string_view name);

}  // namespace engine
