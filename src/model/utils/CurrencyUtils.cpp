#include "model/utils/CurrencyUtils.hpp"

#include <array>
#include <cassert>
#include <charconv>
#include <cmath>
#include <limits>

namespace quarry {

namespace {

constexpr int kLargestMagnitude = std::numeric_limits<double>::max_exponent10 / 3;

/// 1000^k as the double nearest to it, for every k a double can reach.
const std::array<double, kLargestMagnitude + 1>& PowersOfThousand() {
    static const auto powers = [] {
        std::array<double, kLargestMagnitude + 1> table{};
        for (int k = 0; k <= kLargestMagnitude; ++k) {
            // Read back from decimal text so that each power is rounded once, not once per multiplication.
            const std::string text = "1e" + std::to_string(3 * k);
            std::from_chars(text.data(), text.data() + text.size(), table[k]);
        }
        return table;
    }();
    return powers;
}

/// The shortest decimal digits that read back as the value, and the power of ten of the first digit.
struct DecimalDigits {
    std::string digits;
    int exponent = 0;
};

DecimalDigits ShortestDigits(double value) {
    std::array<char, 32> buffer{};
    const auto end =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::scientific).ptr;
    const std::string_view text(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
    const std::size_t e = text.find('e');
    DecimalDigits result;
    for (char c : text.substr(0, e)) {
        if (c != '.') {
            result.digits.push_back(c);
        }
    }
    std::string_view exponent = text.substr(e + 1);
    if (exponent.front() == '+') {
        exponent.remove_prefix(1);
    }
    std::from_chars(exponent.data(), exponent.data() + exponent.size(), result.exponent);
    return result;
}

/// The digits with the decimal point after `integerDigits` of them, cut to two decimals, trailing zeros dropped.
std::string TruncatedNumber(std::string digits, int integerDigits) {
    const auto wholeLength = static_cast<std::size_t>(integerDigits);
    if (digits.size() < wholeLength) {
        digits.append(wholeLength - digits.size(), '0');
    }
    std::string fraction = digits.substr(wholeLength, 2);
    while (!fraction.empty() && fraction.back() == '0') {
        fraction.pop_back();
    }
    std::string number = digits.substr(0, wholeLength);
    return fraction.empty() ? number : number + "." + fraction;
}

char ToUpperAscii(char letter) {
    return static_cast<char>(letter - 'a' + 'A');
}

}  // namespace

std::string CurrencyUtils::Format(double value) {
    if (!std::isfinite(value) || value < 1.0) {
        return "0";
    }
    const int magnitude = Magnitude(value);
    const DecimalDigits decimal = ShortestDigits(value);
    // A value at or above the double nearest 1000^n has shortest digits of at least 10^3n, and one below the next
    // power has digits below 10^(3n+3), so one to three digits stand before the point.
    const int integerDigits = decimal.exponent - 3 * magnitude + 1;
    assert(integerDigits >= 1 && integerDigits <= 3);
    return TruncatedNumber(decimal.digits, integerDigits) + " " + Unit(magnitude);
}

int CurrencyUtils::Magnitude(double value) {
    const auto& powers = PowersOfThousand();
    int magnitude = 0;
    while (magnitude < kLargestMagnitude && value >= powers[magnitude + 1]) {
        ++magnitude;
    }
    return magnitude;
}

std::string CurrencyUtils::Unit(int magnitude) {
    if (magnitude < static_cast<int>(units.size())) {
        return std::string(units[magnitude]);
    }
    const int letters = magnitude - static_cast<int>(units.size());
    return {ToUpperAscii(static_cast<char>(charA + letters / 26)),
            ToUpperAscii(static_cast<char>(charA + letters % 26))};
}

}  // namespace quarry
