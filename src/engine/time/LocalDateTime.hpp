#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A local calendar date-time to the second, without an offset (the form the game saves and shows).
struct LocalDateTime {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    /// Whole seconds since 0001-01-01T00:00:00 in the proleptic Gregorian calendar.
    [[nodiscard]] std::int64_t ToSecondsSinceYearOne() const;
    [[nodiscard]] static LocalDateTime FromSecondsSinceYearOne(std::int64_t seconds);

    /// "YYYY-MM-DDThh:mm:ss".
    [[nodiscard]] std::string ToText() const;
    /// Reads "YYYY-MM-DDThh:mm:ss", optionally followed by a fraction (".1234567") and an offset ("Z", "+02:00"),
    /// both ignored: the text is taken as local time. Nothing for anything else or an impossible date.
    [[nodiscard]] static std::optional<LocalDateTime> Parse(std::string_view text);

    friend bool operator==(const LocalDateTime&, const LocalDateTime&) = default;
};

}  // namespace engine
