#pragma once

#include <array>
#include <string>
#include <string_view>

namespace quarry {

/// The one text form of currency amounts: "999 ", "1.5 K", "12.34 M", "1 AA".
class CurrencyUtils {
public:
    CurrencyUtils() = delete;

    /// The amount in units of 1000 (K M B T, then AA..AZ, BA..), floored to two decimals with trailing zeros
    /// dropped, a blank and the unit; "0" below 1 and for values that are not finite.
    [[nodiscard]] static std::string Format(double value);

private:
    static constexpr std::array<std::string_view, 5> units{"", "K", "M", "B", "T"};
    static constexpr char charA = 'a';

    [[nodiscard]] static int Magnitude(double value);
    [[nodiscard]] static std::string Unit(int magnitude);
};

}  // namespace quarry
